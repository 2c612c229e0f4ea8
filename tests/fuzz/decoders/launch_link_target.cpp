// The address that opens the app from a social-network game request: the network and whoever sent the request
// write it.

#include "base/form.h"
#include "fuzz/target.h"
#include "services/automatic_face_game.h"

fuzz::Misses fuzz::play(std::string_view input) {
  using services::AutomaticFaceGame;
  const auto requestId = AutomaticFaceGame::Decode(input);
  if (!requestId) return {};
  fuzz::require(!requestId->empty() && requestId->find_first_of("&=") == std::string::npos,
                "a request id is one run without \"&\" or \"=\"");
  // It lies in the first value, decoded.
  const std::size_t pair = input.find('=');
  fuzz::require(
      pair != std::string_view::npos && base::urlDecode(input.substr(pair + 1)).find(*requestId) != std::string::npos,
      "a request id comes from the link");
  const std::string link = "bramblix://open?target_url=" +
                           base::urlEscape("https://social.example/app/?request_ids=" + *requestId + "&ref=notif");
  fuzz::require(AutomaticFaceGame::Decode(link) == requestId, "a request id is found in a link made for it");
  return {};
}
