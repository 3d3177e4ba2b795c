#pragma once

#include <QImage>
#include <QList>
#include <QObject>

namespace lumora {

// Pictures handed to the screens as one object: a screen reads them by
// position, as pictures, without converting them to script values.
class PictureList : public QObject {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY picturesChanged)

 public:
  using QObject::QObject;

  int count() const { return int(pictures_.size()); }
  // The picture at `index`, an empty one outside the list.
  Q_INVOKABLE QImage at(int index) const { return pictures_.value(index); }

  const QList<QImage>& pictures() const { return pictures_; }
  void setPictures(const QList<QImage>& pictures) {
    pictures_ = pictures;
    emit picturesChanged();
  }

 signals:
  void picturesChanged();

 private:
  QList<QImage> pictures_;
};

}  // namespace lumora
