#pragma once
// A window that exists only while it is loaded. Load creates it hidden and runs
// its Load handler; loading a loaded window does nothing and runs no handler.
// Show makes it visible without blocking (loading it first if need be), Hide
// makes it invisible with its contents kept, Unload destroys it.

#include <functional>
#include <memory>
#include <utility>

namespace miravel {

template <class Window>
class Loadable {
 public:
  using Create = std::function<std::unique_ptr<Window>()>;
  using Handler = std::function<void(Window&)>;

  Loadable(Create create, Handler load) : create_(std::move(create)), load_(std::move(load)) {}

  bool IsLoaded() const { return window_ != nullptr; }

  Window& Load() {
    if (!window_) {
      window_ = create_();
      if (load_) load_(*window_);
    }
    return *window_;
  }

  void Show() { Load().show(); }
  void Hide() {
    if (window_) window_->hide();
  }
  void Unload() { window_.reset(); }

  // The loaded window; only while IsLoaded().
  Window& operator*() const { return *window_; }
  Window* operator->() const { return window_.get(); }

 private:
  Create create_;
  Handler load_;
  std::unique_ptr<Window> window_;
};

}  // namespace miravel
