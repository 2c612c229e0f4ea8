#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/easing.h"
#include "engine/lifetime.h"
#include "engine/types.h"

namespace engine {

struct TweenOptions {
  Duration time = 500ms;
  Duration delay{};
  Ease ease = Ease::Linear;
  // With `reflect`, every second run goes backwards. An endless tween never completes.
  bool endless = false;
  bool reflect = false;
  std::function<void()> onComplete;
};

class Scheduler;
struct Task;

// A handle to a timer, a tween or a per-frame listener. Dropping it leaves the task running; every operation does
// nothing once the task is over.
class Timer {
 public:
  Timer() = default;

  // Neither over nor cancelled.
  bool isPending() const;
  void cancel();

 private:
  friend class Scheduler;
  explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  std::weak_ptr<Task> task_;
};

using Tween = Timer;

// The game's time. Tasks end in the order of their due times, and while a callback runs `now` is its due time, so
// nothing depends on how long a frame is. Tasks are made through a Scope.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Duration now() const { return now_; }

  // Runs all that falls due, then the per-frame listeners.
  void advance(Duration elapsed);

 private:
  friend class Scope;

  Timer start(Watch owner, TweenOptions options, std::function<void(float)> apply);
  Timer listen(Watch owner, std::function<void(Duration)> listener);
  std::shared_ptr<Task> takeDue(Duration limit);
  void moveTo(Duration time);

  struct Deadline {
    Duration due;
    std::uint64_t order;
    std::weak_ptr<Task> task;
  };

  Duration now_{};
  std::uint64_t nextOrder_ = 0;
  std::vector<Deadline> deadlines_;
  std::vector<std::shared_ptr<Task>> tasks_;
};

// A lifetime that can start timers and tweens; they are dropped when it ends. Every display object is one, and a
// service holds one.
class Scope : public Lifetime {
 public:
  explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}

  Scheduler& scheduler() const { return scheduler_; }
  Duration now() const { return scheduler_.now(); }

  Timer after(Duration delay, std::function<void()> callback) const;

  // `apply` is given the eased share of the way, and exactly 1 just before the completion.
  Tween tween(TweenOptions options, std::function<void(float)> apply) const;

  // `listener` is given the length of the frame.
  Timer eachFrame(std::function<void(Duration)> listener) const;

 private:
  Scheduler& scheduler_;
};

}  // namespace engine
