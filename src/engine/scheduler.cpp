/*
 * Keeps every task in one list, in the order of starting, and the end times of the finite ones in
 * a heap of weak references. Advancing steps from one due time to the next: the clock and all
 * tweens move there first, then the callback runs. The per-frame listeners follow once the clock
 * has reached the end of the frame. A task that is over, or whose owner has ended, is only skipped
 * meanwhile; the list shrinks as the last step, so indices hold while callbacks run.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <tuple>

namespace engine {

// A timer is a tween that takes no time and applies nothing.
struct Task {
  Watch owner;
  TweenOptions options;
  std::function<void(float)> apply;
  std::function<void(Duration)> listener;
  Duration begin{};
  bool over = false;

  bool isPending() const { return !over && owner.isAlive(); }

  float shareAt(Duration time) const {
    const auto elapsed = (time - begin).count();
    const auto length = options.time.count();
    // A length of zero leaves here, before it can divide below. A finite tween past its end stays
    // at 1.
    if (length <= 0 || (!options.endless && elapsed >= length)) return 1;
    const float share = static_cast<float>(elapsed % length) / static_cast<float>(length);
    // With a length of 500 ms and 700 ms gone, the share is 0.4 of the second run, so a reflecting
    // tween uses 0.6, before easing.
    const bool backwards = options.reflect && elapsed / length % 2 == 1;
    return eased(options.ease, backwards ? 1 - share : share);
  }
};

namespace {

// The standard heap keeps its greatest element in front, so the comparison is turned round to put
// the earliest there. Equal due times go by the order of starting.
constexpr auto kComesLater = [](const auto& a, const auto& b) {
  return std::tie(a.due, a.order) > std::tie(b.due, b.order);
};

}  // namespace

bool Timer::isPending() const {
  const auto task = task_.lock();
  return task && task->isPending();
}

void Timer::cancel() {
  if (const auto task = task_.lock()) task->over = true;
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Timer Scheduler::start(Watch owner, TweenOptions options, std::function<void(float)> apply) {
  const Duration begin = now_ + std::max(options.delay, Duration::zero());
  options.time = std::max(options.time, Duration::zero());
  const auto& task = tasks_.emplace_back(std::make_shared<Task>(
      Task{.owner = std::move(owner), .options = std::move(options), .apply = std::move(apply), .begin = begin}));
  if (!task->options.endless) {
    deadlines_.push_back({begin + task->options.time, nextOrder_++, task});
    std::ranges::push_heap(deadlines_, kComesLater);
  }
  return Timer(task);
}

Timer Scheduler::listen(Watch owner, std::function<void(Duration)> listener) {
  // Being endless, it gets no deadline and so never completes.
  Timer timer = start(std::move(owner), {.endless = true}, {});
  tasks_.back()->listener = std::move(listener);
  return timer;
}

std::shared_ptr<Task> Scheduler::takeDue(Duration limit) {
  while (!deadlines_.empty() && deadlines_.front().due <= limit) {
    std::ranges::pop_heap(deadlines_, kComesLater);
    auto task = deadlines_.back().task.lock();
    deadlines_.pop_back();
    // Cancelling leaves the deadline in the heap, so a dead task is dropped here when its time
    // comes.
    if (task && task->isPending()) return task;
  }
  return nullptr;
}

// Every callback sees all tweens where they stand at its own due time. Callbacks add tasks, hence the indices.
void Scheduler::moveTo(Duration time) {
  if (time == now_) return;
  now_ = time;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    const Task& task = *tasks_[i];
    if (task.apply && task.begin <= time && task.isPending()) task.apply(task.shareAt(time));
  }
}

void Scheduler::advance(Duration elapsed) {
  const Duration limit = now_ + elapsed;
  while (const auto task = takeDue(limit)) {
    moveTo(task->begin + task->options.time);
    // The move applies nothing when the clock already stands at this time, as for a tween of no
    // length started by the previous callback.
    if (task->apply && task->isPending()) task->apply(1);
    // Applying may have cancelled the tween or ended its owner; then it does not complete.
    if (!task->isPending()) continue;
    // Set before the callback, which thus finds its own handle no longer pending.
    task->over = true;
    if (task->options.onComplete) task->options.onComplete();
  }
  moveTo(limit);

  // The count is taken first, so a listener added by another listener waits for the next frame.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    const Task& task = *tasks_[i];
    if (task.listener && task.isPending()) task.listener(elapsed);
  }
  std::erase_if(tasks_, [](const auto& task) { return !task->isPending(); });
}

Timer Scope::after(Duration delay, std::function<void()> callback) const {
  return scheduler_.start(watch(), {.time = 0ms, .delay = delay, .onComplete = std::move(callback)}, {});
}

Tween Scope::tween(TweenOptions options, std::function<void(float)> apply) const {
  return scheduler_.start(watch(), std::move(options), std::move(apply));
}

Timer Scope::eachFrame(std::function<void(Duration)> listener) const {
  return scheduler_.listen(watch(), std::move(listener));
}

}  // namespace engine
