#pragma once

#include <memory>
#include <utility>

namespace engine {

// Tells whether a Lifetime still lasts. It is safe to keep for longer than that.
class Watch {
 public:
  Watch() = default;
  bool isAlive() const { return !token_.expired(); }

 private:
  friend class Lifetime;
  explicit Watch(std::weak_ptr<void> token) : token_(std::move(token)) {}

  std::weak_ptr<void> token_;
};

// What a callback belongs to. Every function handed to something that may outlive its owner (a reply, an alert, a
// sound) goes through `guard`; timers and tweens are tied by Scope.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  bool isAlive() const { return token_ != nullptr; }
  Watch watch() const { return Watch(token_); }

  // The same function, except that it does nothing once this lifetime is over.
  template <class Function>
  auto guard(Function function) const {
    return [ watch = watch(), function = std::move(function) ]<class... Args>(
               Args && ... args) -> void requires std::is_invocable_v<const Function&, Args...> {
      if (watch.isAlive()) function(std::forward<Args>(args)...);
    };
  }

  // Drops everything tied to it, now or later.
  void end() { token_.reset(); }

  // Drops everything tied to it so far, and starts afresh.
  void renew() { token_ = newToken(); }

 private:
  static std::shared_ptr<void> newToken() { return std::make_shared<char>(); }

  std::shared_ptr<void> token_ = newToken();
};

// A pointer that turns null when its object's lifetime is over.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& object) : object_(&object), watch_(object.watch()) {}

  T* get() const { return watch_.isAlive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return watch_.isAlive(); }

 private:
  T* object_ = nullptr;
  Watch watch_;
};

}  // namespace engine
