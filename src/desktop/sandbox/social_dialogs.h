#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/native/overlay.h"

// What the sandbox social network asks the player. None of it talks to the network.
namespace desktop {

struct Person {
  std::string id;
  std::string name;
};

// A name is all that a login takes: one of `people`, or a new one.
void askWhoToBe(Overlay& overlay, const std::vector<Person>& people,
                std::function<void(const std::string& name)> onName, std::function<void()> onCancel);

struct FeedPost {
  std::string author;
  std::string headline;
  std::string text;
};

void askToPost(Overlay& overlay, const FeedPost& post, std::function<void()> onPost, std::function<void()> onCancel);

struct AppRequest {
  std::string title;
  std::string message;
  std::vector<Person> friends;
  // The ids of the friends who start ticked.
  std::vector<std::string> chosen;
};

void askWhomToInvite(Overlay& overlay, const AppRequest& request,
                     std::function<void(const std::vector<std::string>& ids)> onSend, std::function<void()> onCancel);

// Nothing delivers a request here, so the player is given its link to pass on.
void showRequestLink(Overlay& overlay, const std::string& link, std::function<void()> onClosed);

}  // namespace desktop
