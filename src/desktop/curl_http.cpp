/*
 * Runs HTTP requests side by side on one curl multi handle, without blocking the caller. `request`
 * makes a Transfer, which sets up its own easy handle and joins the multi handle; `transfer` moves
 * the bytes, and `deliver` hands each ended request to its listener. Listeners are called from
 * `deliver` alone, so both must be called regularly for a request to end. Destroying a Transfer is
 * what withdraws it from curl.
 */
#include "desktop/curl_http.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/digest.h"

namespace desktop {
namespace {

// Given to library_, the first member, because curl must be initialised before `curl_multi_init`
// and any easy handle.
void startCurl() {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("cannot start the network");
}

}  // namespace

// One request, under way for as long as this lasts.
class CurlHttp::Transfer {
 public:
  using Listener = std::function<void(const platform::NetworkEvent&)>;

  Transfer(const CurlHttp& http, platform::HttpRequest request, Listener listener)
      : http_(http), request_(std::move(request)), listener_(std::move(listener)) {
    setAddress();
    setTrust(http.certificate_);
    setMethod();
    if (request_.signWith) sign(*request_.signWith);
    for (const auto& [name, value] : request_.headers) addHeader(fmt::format("{}: {}", name, value));
    // Waiting for "100 Continue" only costs time.
    addHeader("Expect:");
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_WRITEFUNCTION, append);
    set(CURLOPT_WRITEDATA, this);
    // Joins last, once all options are set. Nothing is sent until `transfer` next runs.
    curl_multi_add_handle(http_.multi_.get(), easy_.get());
  }

  // The easy handle must leave the multi handle before easy_ cleans it up, even when the request
  // is still under way.
  ~Transfer() { curl_multi_remove_handle(http_.multi_.get(), easy_.get()); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool is(const CURL* easy) const { return easy == easy_.get(); }

  // An HTTP status such as 404 still counts as CURLE_OK, so it reaches the listener as a status
  // with its body. `isError` stands for failures of curl itself, and then what had arrived is
  // dropped.
  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    if (!listener_) return;
    listener_(result == CURLE_OK
                  ? platform::NetworkEvent{.status = static_cast<int>(status), .response = std::move(response_)}
                  : platform::NetworkEvent{.isError = true});
  }

 private:
  static std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // The error makes curl end the transfer, which `finish` then reports as `isError`. A response
    // of exactly the limit still passes.
    if (self.response_.size() + count > self.http_.mostResponseBytes_) return CURL_WRITEFUNC_ERROR;
    self.response_.append(bytes, count);
    return count;
  }

  void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }
  // Appending returns the head of the list, which is new for the first line, so ownership is let
  // go and taken back. curl copies the line, so a temporary will do.
  void addHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

  void setAddress() {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT, static_cast<long>(request_.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Giving up on a request would otherwise wait for its name to be resolved.
    set(CURLOPT_QUICK_EXIT, 1L);
  }

  // The system's authorities are looked up in their folder as needed. Parsing their bundle would drop several frames.
  void setTrust(const std::string& certificate) {
    // Where curl knows a folder of authorities, a null CAINFO turns the bundle off. With neither
    // folder nor certificate, curl's default must stay, or nothing could be verified.
    const bool hasFolder = curl_version_info(CURLVERSION_NOW)->capath != nullptr;
    if (hasFolder || !certificate.empty()) set(CURLOPT_CAINFO, certificate.empty() ? nullptr : certificate.c_str());
  }

  void setMethod() {
    // Only a GET follows redirects, at most five and never from https down to http. A signed one
    // follows none, as its signature covers the host and path it was made for.
    if (request_.method == "GET") {
      set(CURLOPT_FOLLOWLOCATION, request_.signWith ? 0L : 1L);
      set(CURLOPT_MAXREDIRS, 5L);
      set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
      return;
    }
    set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // Other methods set a body even when it is empty, with a size of 0.
    if (request_.method == "DELETE" && request_.body.empty()) return;
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    set(CURLOPT_POSTFIELDS, request_.body.data());
  }

  void sign(const platform::StorageCredentials& credentials) {
    set(CURLOPT_AWS_SIGV4, ("aws:amz:" + credentials.region + ":s3").c_str());
    set(CURLOPT_USERNAME, credentials.accessKeyId.c_str());
    set(CURLOPT_PASSWORD, credentials.secretKey.c_str());
    addHeader("x-amz-content-sha256: " + base::hex(base::sha256(request_.body)));
  }

  const CurlHttp& http_;
  // curl does not copy the body it is given, so this must stay unchanged while the request runs.
  platform::HttpRequest request_;
  Listener listener_;
  std::string response_;
  Handle<curl_slist, curl_slist_free_all> headers_;
  // Declared last and so destroyed first, while the header list and body that it points to still
  // exist.
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

CurlHttp::CurlHttp(std::string certificate, std::size_t mostResponseBytes)
    : library_(startCurl),
      certificate_(std::move(certificate)),
      mostResponseBytes_(mostResponseBytes),
      multi_(curl_multi_init()) {}

// Members go in reverse order, so the transfers leave multi_ before it is cleaned up.
CurlHttp::~CurlHttp() = default;

CurlHttp::RequestId CurlHttp::request(platform::HttpRequest request,
                                      std::function<void(const platform::NetworkEvent&)> listener) {
  // The id is raised before use, so the first request gets 1.
  transfers_[++lastId_] = std::make_unique<Transfer>(*this, std::move(request), std::move(listener));
  return lastId_;
}

void CurlHttp::cancel(RequestId id) {
  // The listener is dropped uncalled. An id that has ended or is unknown does nothing, so a
  // listener may cancel its own request.
  transfers_.erase(id);
}

void CurlHttp::transfer() {
  int running = 0;
  curl_multi_perform(multi_.get(), &running);
}

void CurlHttp::deliver() {
  int waiting = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &waiting)) {
    // Removing a handle from curl also discards its waiting message, so a request cancelled by an
    // earlier listener does not turn up here without its entry.
    const auto ended =
        std::ranges::find_if(transfers_, [&](const auto& entry) { return entry.second->is(message->easy_handle); });
    // Taken out first, so that its listener may start or cancel any request.
    transfers_.extract(ended).mapped()->finish(message->data.result);
  }
}

}  // namespace desktop
