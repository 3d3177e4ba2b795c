#pragma once

#include "devbackend/DevBackendSettings.h"
#include "devbackend/DevBackendStore.h"
#include "devbackend/DevHttp.h"

namespace lumora::dev {

// /storage/v1: uploads (raw or multipart/form-data), downloads, public
// reads, folder listings and removal, with the hosted service's error bodies
// (statusCode as text). Each object is seen only by the account that wrote
// it; anyone reads a public bucket's objects by their public address.
class DevStorageService {
 public:
  // What a stored object may do when a browser opens it: nothing but show.
  static constexpr const char* objectPolicy = "default-src 'none'; img-src 'self'; media-src 'self'; sandbox";

  explicit DevStorageService(DevBackendStore& store);

  DevResponse handle(const DevRequest& request, const DevCaller& caller);
  // GET or HEAD of /storage/v1/object/public/<bucket>/<path>: needs no key.
  static bool isPublicRead(const DevRequest& request);

 private:
  DevResponse upload(const DevRequest& request, const DevCaller& caller, const QString& bucket, const QString& name);
  DevResponse download(const DevCaller& caller, const QString& bucket, const QString& name);
  DevResponse publicRead(const QString& bucket, const QString& name);
  DevResponse list(const DevRequest& request, const DevCaller& caller, const QString& bucket);
  DevResponse removeObjects(const DevRequest& request, const DevCaller& caller, const QString& bucket);

  DevBackendStore& store_;
};

}  // namespace lumora::dev
