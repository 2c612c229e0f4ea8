#pragma once

#include <map>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "desktop/handle.h"
#include "platform/http.h"

namespace desktop {

// HTTP and HTTPS only, with certificates always verified.
class CurlHttp : public platform::Http {
 public:
  // `certificate` names a PEM file to trust beside the system's authorities, or is empty. A response that is longer
  // than `mostResponseBytes` fails its request.
  explicit CurlHttp(std::string certificate, std::size_t mostResponseBytes = 64 << 20);
  ~CurlHttp() override;

  RequestId request(platform::HttpRequest request,
                    std::function<void(const platform::NetworkEvent&)> listener) override;
  void cancel(RequestId id) override;

  // Moves what bytes it can without waiting, and calls nobody.
  void transfer();

  // Calls the listeners of the requests that have ended.
  void deliver();

 private:
  class Transfer;

  Library<curl_global_cleanup> library_;
  std::string certificate_;
  std::size_t mostResponseBytes_;
  Handle<CURLM, curl_multi_cleanup> multi_;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
  RequestId lastId_ = 0;
};

}  // namespace desktop
