#pragma once

#include <functional>
#include <string>

#include "base/form.h"
#include "base/json.h"
#include "desktop/native/overlay.h"
#include "platform/http.h"

namespace desktop {

// One of the services that our server plays for the stand-ins. The player waits for each reply, under an indicator.
class SandboxService {
 public:
  struct Reply {
    const base::Json& body;
    // A text for the player; empty when all went well.
    std::string error;
  };
  using Listener = std::function<void(const Reply&)>;

  SandboxService(Overlay& overlay, platform::Http& http, std::string baseUrl)
      : overlay_(overlay), http_(http), baseUrl_(std::move(baseUrl)) {}

  bool isConfigured() const { return !baseUrl_.empty(); }
  std::string urlOf(const std::string& path, const base::Form& query) const;

  void get(const std::string& path, const base::Form& query, Listener listener);
  void post(const std::string& path, const base::Form& form, Listener listener);

 private:
  void send(platform::HttpRequest request, Listener listener);

  Overlay& overlay_;
  platform::Http& http_;
  std::string baseUrl_;
};

}  // namespace desktop
