/*
 * Talks to one camera through libgphoto2's C interface and turns its results into Qt types. The
 * context and driver list are created on first need and kept, while ports are read afresh for each
 * detection or opening; openCamera combines a driver and a port into the camera handle that the
 * event, capture, file and widget calls then share. Without that handle those calls answer
 * GP_ERROR_BAD_PARAMETERS. Errors are passed on as libgphoto2's negative codes, and short-lived C
 * objects sit in unique_ptrs so early returns free them. Only the catalogue binding is guarded
 * against concurrent use.
 */
#include "platform/canon/LibGPhoto2.h"

#include "platform/canon/UsbDeviceHolders.h"

#include <gphoto2/gphoto2.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace lumora::canon {

namespace {

// A path under which no message catalogue can ever be found, so gettext
// hands back the library's own English texts.
constexpr char kNoCatalogues[] = "/dev/null";

// Gives back the one reference gp_file_new hands out, which also ends the life of the data that
// copyFile reads.
struct FileDeleter {
  void operator()(CameraFile* file) const { gp_file_unref(file); }
};
using FileHandle = std::unique_ptr<CameraFile, FileDeleter>;

struct WidgetDeleter {
  void operator()(CameraWidget* widget) const { gp_widget_free(widget); }
};
using WidgetHandle = std::unique_ptr<CameraWidget, WidgetDeleter>;

struct ListDeleter {
  void operator()(CameraList* list) const { gp_list_unref(list); }
};

// One configuration widget of the camera by its name, with its type.
int fetchWidget(Camera* camera, GPContext* context, const QByteArray& key, WidgetHandle* widget,
                CameraWidgetType* type) {
  // The widget goes into its owner before its type is asked for, so a failing type query still
  // frees it. The caller must keep the handle for as long as it uses texts borrowed from the
  // widget.
  CameraWidget* raw = nullptr;
  if (const int result = gp_camera_get_single_config(camera, key.constData(), &raw, context); result < GP_OK)
    return result;
  widget->reset(raw);
  return gp_widget_get_type(raw, type);
}

struct PortListDeleter {
  void operator()(GPPortInfoList* list) const { gp_port_info_list_free(list); }
};
using PortList = std::unique_ptr<GPPortInfoList, PortListDeleter>;

// The ports as they are now: cameras come and go with their cables, so the
// list is read again for each detection and each camera opened.
int loadPorts(PortList* ports) {
  // Ownership is taken before loading, so a list whose load fails is freed along with the caller's
  // PortList.
  GPPortInfoList* raw = nullptr;
  if (const int result = gp_port_info_list_new(&raw); result < GP_OK) return result;
  ports->reset(raw);
  return gp_port_info_list_load(raw);
}

// The data pointer still belongs to the CameraFile, so the bytes are copied out before the
// caller's handle drops the file. On failure the output is left untouched.
int copyFile(CameraFile* file, QByteArray* bytes) {
  const char* data = nullptr;
  unsigned long size = 0;
  const int result = gp_file_get_data_and_size(file, &data, &size);
  if (result < GP_OK) return result;
  *bytes = QByteArray(data, qsizetype(size));
  return GP_OK;
}

// gp_widget_get_value writes through an untyped pointer, so the variable must match the widget
// type: a char pointer for texts and choices, a float for ranges, an int for toggles and dates.
// Other types, such as sections, give an empty string.
QString widgetText(CameraWidget* widget, CameraWidgetType type) {
  switch (type) {
    case GP_WIDGET_TEXT:
    case GP_WIDGET_RADIO:
    case GP_WIDGET_MENU: {
      const char* text = nullptr;
      gp_widget_get_value(widget, &text);
      // The text is owned by the widget; fromUtf8 copies it, so the result outlives the widget.
      return text ? QString::fromUtf8(text) : QString();
    }
    case GP_WIDGET_RANGE: {
      float number = 0;
      gp_widget_get_value(widget, &number);
      return QString::number(double(number));
    }
    case GP_WIDGET_TOGGLE:
    case GP_WIDGET_DATE: {
      int number = 0;
      gp_widget_get_value(widget, &number);
      return QString::number(number);
    }
    default:
      return {};
  }
}

// The reverse of widgetText, changing only the local widget; writeWidget sends it to the camera.
// Texts are passed as the char pointer itself, numbers by address. A value that doesn't parse,
// such as "auto" for a range, gives GP_ERROR_BAD_PARAMETERS and leaves the widget as it was.
int setWidgetText(CameraWidget* widget, CameraWidgetType type, const QString& value) {
  bool ok = false;
  switch (type) {
    case GP_WIDGET_TEXT:
    case GP_WIDGET_RADIO:
    case GP_WIDGET_MENU: {
      const QByteArray text = value.toUtf8();
      return gp_widget_set_value(widget, text.constData());
    }
    case GP_WIDGET_RANGE: {
      const float number = value.toFloat(&ok);
      return ok ? gp_widget_set_value(widget, &number) : GP_ERROR_BAD_PARAMETERS;
    }
    case GP_WIDGET_TOGGLE:
    case GP_WIDGET_DATE: {
      const int number = value.toInt(&ok);
      return ok ? gp_widget_set_value(widget, &number) : GP_ERROR_BAD_PARAMETERS;
    }
    default:
      return GP_ERROR_NOT_SUPPORTED;
  }
}

}  // namespace

LibGPhoto2::LibGPhoto2() = default;

LibGPhoto2::~LibGPhoto2() {
  // The camera must go first, because closing it still uses the context released below.
  closeCamera();
  if (abilities_) gp_abilities_list_free(abilities_);
  if (context_) gp_context_unref(context_);
}

void LibGPhoto2::keepLibraryTextsInEnglish() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The port library has a message catalogue of its own, so both are bound.
    gp_init_localedir(kNoCatalogues);
    gp_port_init_localedir(kNoCatalogues);
  });
}

GPContext* LibGPhoto2::context() {
  keepLibraryTextsInEnglish();
  if (!context_) context_ = gp_context_new();
  return context_;
}

// Loads the driver list once and keeps it for the object's life. It is stored only after a
// complete load, so a failed attempt is freed and the next call tries again.
int LibGPhoto2::loadDrivers() {
  if (abilities_) return GP_OK;
  CameraAbilitiesList* list = nullptr;
  int result = gp_abilities_list_new(&list);
  if (result < GP_OK) return result;
  result = gp_abilities_list_load(list, context());
  if (result < GP_OK) {
    gp_abilities_list_free(list);
    return result;
  }
  abilities_ = list;
  return GP_OK;
}

int LibGPhoto2::autodetect(QList<GPhoto2Camera>* cameras) {
  // Asked for before loadDrivers, which creates its list ahead of its own context() call; the
  // catalogues must be bound before that first use of the library.
  GPContext* ctx = context();
  if (const int result = loadDrivers(); result < GP_OK) return result;
  PortList ports;
  if (const int result = loadPorts(&ports); result < GP_OK) return result;
  CameraList* raw = nullptr;
  if (const int result = gp_list_new(&raw); result < GP_OK) return result;
  const std::unique_ptr<CameraList, ListDeleter> list(raw);
  if (const int result = gp_abilities_list_detect(abilities_, ports.get(), raw, ctx); result < GP_OK) return result;
  // Cleared only now, so a failed detection leaves the caller's list as it was.
  cameras->clear();
  for (int index = 0; index < gp_list_count(raw); ++index) {
    const char* model = nullptr;
    const char* port = nullptr;
    gp_list_get_name(raw, index, &model);
    gp_list_get_value(raw, index, &port);
    // "usb:" alone is the generic port a driver matches with no device behind it.
    if (model && port && std::strcmp(port, "usb:") != 0)
      cameras->append({QString::fromUtf8(model), QString::fromUtf8(port)});
  }
  return GP_OK;
}

// Any camera already open is closed first and stays closed if this opening fails. The model and
// port must be the texts autodetect returned, since both are looked up by them.
int LibGPhoto2::openCamera(const GPhoto2Camera& camera) {
  closeCamera();
  GPContext* ctx = context();
  if (const int result = loadDrivers(); result < GP_OK) return result;
  const QByteArray model = camera.model.toUtf8();
  const int modelIndex = gp_abilities_list_lookup_model(abilities_, model.constData());
  if (modelIndex < GP_OK) return GP_ERROR_MODEL_NOT_FOUND;
  CameraAbilities abilities;
  if (const int result = gp_abilities_list_get_abilities(abilities_, modelIndex, &abilities); result < GP_OK)
    return result;

  PortList ports;
  if (const int result = loadPorts(&ports); result < GP_OK) return result;
  const QByteArray path = camera.port.toUtf8();
  const int portIndex = gp_port_info_list_lookup_path(ports.get(), path.constData());
  if (portIndex < GP_OK) return portIndex;
  // The port entry comes from the list in ports, which therefore has to live until
  // gp_camera_set_port_info has run.
  GPPortInfo port;
  if (const int result = gp_port_info_list_get_info(ports.get(), portIndex, &port); result < GP_OK) return result;

  Camera* opened = nullptr;
  if (const int result = gp_camera_new(&opened); result < GP_OK) return result;
  // The driver and port have to be set before gp_camera_init, which uses them to connect. Each
  // step runs only if the one before succeeded, so one cleanup serves all three.
  int result = gp_camera_set_abilities(opened, abilities);
  if (result >= GP_OK) result = gp_camera_set_port_info(opened, port);
  if (result >= GP_OK) result = gp_camera_init(opened, ctx);
  if (result < GP_OK) {
    gp_camera_unref(opened);
    return result;
  }
  // Stored only once initialised, so closeCamera has no half-opened camera to exit.
  camera_ = opened;
  return GP_OK;
}

void LibGPhoto2::closeCamera() {
  if (!camera_) return;
  // Exit ends the connection while the handle is still valid; unref then gives up the handle.
  gp_camera_exit(camera_, context());
  gp_camera_unref(camera_);
  camera_ = nullptr;
}

int LibGPhoto2::waitForEvent(int timeoutMs, GPhoto2Event* event) {
  if (!camera_) return GP_ERROR_BAD_PARAMETERS;
  CameraEventType type = GP_EVENT_UNKNOWN;
  // For some events the library allocates this block and leaves it to the caller, hence the free
  // at the end, which does nothing when it is still null.
  void* data = nullptr;
  const int result = gp_camera_wait_for_event(camera_, timeoutMs, &type, &data, context());
  *event = {};
  if (result >= GP_OK) {
    switch (type) {
      case GP_EVENT_TIMEOUT:
        event->kind = GPhoto2Event::Kind::timeout;
        break;
      case GP_EVENT_FILE_ADDED: {
        // For this event the data is a CameraFilePath, whose folder and name are what downloadFile
        // and deleteFile take.
        const auto* path = static_cast<const CameraFilePath*>(data);
        event->kind = GPhoto2Event::Kind::fileAdded;
        event->folder = QString::fromUtf8(path->folder);
        event->name = QString::fromUtf8(path->name);
        break;
      }
      default:
        event->kind = GPhoto2Event::Kind::other;
        break;
    }
  }
  std::free(data);
  return result < GP_OK ? result : GP_OK;
}

int LibGPhoto2::triggerCapture() {
  if (!camera_) return GP_ERROR_BAD_PARAMETERS;
  return gp_camera_trigger_capture(camera_, context());
}

int LibGPhoto2::capturePreview(QByteArray* jpeg) {
  if (!camera_) return GP_ERROR_BAD_PARAMETERS;
  CameraFile* raw = nullptr;
  if (const int result = gp_file_new(&raw); result < GP_OK) return result;
  const FileHandle file(raw);
  if (const int result = gp_camera_capture_preview(camera_, raw, context()); result < GP_OK) return result;
  return copyFile(raw, jpeg);
}

int LibGPhoto2::downloadFile(const QString& folder, const QString& name, QByteArray* bytes) {
  if (!camera_) return GP_ERROR_BAD_PARAMETERS;
  CameraFile* raw = nullptr;
  if (const int result = gp_file_new(&raw); result < GP_OK) return result;
  // Owns the file from here on, so a failed capture frees it too.
  const FileHandle file(raw);
  const QByteArray folderPath = folder.toUtf8();
  const QByteArray fileName = name.toUtf8();
  const int result =
      gp_camera_file_get(camera_, folderPath.constData(), fileName.constData(), GP_FILE_TYPE_NORMAL, raw, context());
  if (result < GP_OK) return result;
  return copyFile(raw, bytes);
}

int LibGPhoto2::deleteFile(const QString& folder, const QString& name) {
  if (!camera_) return GP_ERROR_BAD_PARAMETERS;
  const QByteArray folderPath = folder.toUtf8();
  const QByteArray fileName = name.toUtf8();
  return gp_camera_file_delete(camera_, folderPath.constData(), fileName.constData(), context());
}

int LibGPhoto2::readWidget(const QString& name, GPhoto2Widget* widget) {
  if (!camera_) return GP_ERROR_BAD_PARAMETERS;
  WidgetHandle found;
  CameraWidgetType type = GP_WIDGET_TEXT;
  if (const int result = fetchWidget(camera_, context(), name.toUtf8(), &found, &type); result < GP_OK) return result;
  *widget = {widgetText(found.get(), type), {}};
  // Only radio and menu widgets carry a list of choices; for other types it stays empty, which
  // marks a property as free text or number.
  if (type == GP_WIDGET_RADIO || type == GP_WIDGET_MENU) {
    for (int index = 0; index < gp_widget_count_choices(found.get()); ++index) {
      const char* choice = nullptr;
      if (gp_widget_get_choice(found.get(), index, &choice) >= GP_OK && choice)
        widget->choices << QString::fromUtf8(choice);
    }
  }
  return GP_OK;
}

// Reads the widget from the camera first, because its type decides how the text is converted, then
// changes it and sends it back under the same name.
int LibGPhoto2::writeWidget(const QString& name, const QString& value) {
  if (!camera_) return GP_ERROR_BAD_PARAMETERS;
  const QByteArray key = name.toUtf8();
  WidgetHandle found;
  CameraWidgetType type = GP_WIDGET_TEXT;
  if (const int result = fetchWidget(camera_, context(), key, &found, &type); result < GP_OK) return result;
  if (const int result = setWidgetText(found.get(), type, value); result < GP_OK) return result;
  return gp_camera_set_single_config(camera_, key.constData(), found.get(), context());
}

QStringList LibGPhoto2::portHolders(const QString& port) {
  // A port that maps to no device path has no holders to look for.
  const QString path = usbDevicePath(port);
  return path.isEmpty() ? QStringList() : processesHolding(path);
}

}  // namespace lumora::canon
