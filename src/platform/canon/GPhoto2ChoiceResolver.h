#pragma once

#include "platform/canon/CanonSdk.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace lumora::canon {

// The English texts libgphoto2 gives one value of a camera property, with the
// other spellings its versions and drivers have used: one row per value code
// of the layer (the exposure codes the controller labels, SaveTo, live view).
struct GPhoto2LabelVariants {
  PropertyId property;
  quint32 code;
  QStringList labels;
};
const std::vector<GPhoto2LabelVariants>& gphoto2LabelVariants();

// The code `label` stands for, matched across spellings: case and blanks,
// an "f/" before an aperture, a unit after a shutter speed, "8.0" for "8".
std::optional<quint32> codeOfGPhoto2Label(PropertyId property, const QString& label);

// Maps one camera's own choices to the layer's value codes and back. Built
// when a session opens, from the choices the body offers for each property.
class GPhoto2ChoiceResolver {
 public:
  // A property whose widget offers no list (a plain text) takes the table's
  // first spelling of a code.
  void learn(PropertyId property, const QStringList& choices);
  void clear();

  // The camera's text for `code`; none when the camera offers no choice for it.
  std::optional<QString> choiceFor(PropertyId property, quint32 code) const;
  // The code of the camera's current text; value::unknown when none stands for it.
  quint32 codeFor(PropertyId property, const QString& text) const;

 private:
  struct Learned {
    bool freeText = false;
    std::map<quint32, QString> choices;
  };
  std::map<PropertyId, Learned> learned_;
};

}  // namespace lumora::canon
