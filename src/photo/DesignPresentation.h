#pragma once

#include "settings/EventConfig.h"
#include "settings/PhotoFilterType.h"
#include "settings/PrintDesign.h"

#include <QVariant>
#include <QVariantMap>

#include <optional>

Q_DECLARE_METATYPE(lumora::PrintDesign)

namespace lumora {

// A template as the screens read it: its page size, its name and format, and
// its elements in layer order (ascending zIndex, ties in list order), each
// with its kind, frame in canvas pixels and payload. The design itself rides
// along under "value" so that the geometry helpers can take it back.
//
// Photo elements also carry the orientation their live camera shows, by the
// same rules that turn the shot taken for them.
QVariantMap presentDesign(const PrintDesign& design, bool eventCameraInverted);

// The design a presented map carries; none for anything else.
std::optional<PrintDesign> presentedDesign(const QVariant& presented);

// The templates a guest may choose from, presented, in stored order.
QVariantList presentEnabledDesigns(const EventConfig& event);

// What the template and capture screens read of the event: the picker's
// layout and the settings of its live previews.
QVariantMap templateScreenConfig(const EventConfig& event);

// The photo filters' names as guests read them, in the filters' order.
QVariantList filterDisplayNames();

// The filter at `index` in the filters' order; none outside it.
std::optional<PhotoFilterType> filterAt(int index);

}  // namespace lumora
