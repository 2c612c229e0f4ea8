/*
 * Puts the platform's native controls and popups on screen as views in the overlay's layers. A
 * text field, text box, web view or picture drop is added to the Controls layer and handed out
 * inside a Hold, through which the application shows and finally removes it. Alerts and the share
 * popup become dialogs of the overlay, which report back through the callbacks given with them. A
 * dropped file goes to the picture chooser or to the latest picture drop, depending on whether
 * something modal is up.
 */
#include "desktop/native/desktop_native.h"

#include "base/form.h"
#include "desktop/native/activity_indicator.h"
#include "desktop/native/page_views.h"

namespace desktop {
namespace {

// Our type is set a little smaller than asked, to leave room for the field's border.
constexpr float kFieldTypeShare = 0.85;

// The application's hold on a view of the overlay.
template <class Interface, class View>
class Hold : public Interface {
 public:
  explicit Hold(View& view) : view_(view) {}
  // The view leaves the overlay with its hold, so the application closes a control by letting go
  // of the pointer. Copying is ruled out because two holds would remove the same view.
  ~Hold() override { view_.remove(); }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;

  void show(Rect frame, float opacity) override { view_.show(frame, opacity); }

 protected:
  // The overlay's tree has the view; this only refers to it.
  View& view_;
};

using PlainControl = Hold<platform::Control, ControlView>;

class FieldControl : public Hold<platform::TextField, FieldView> {
 public:
  using Hold::Hold;

  std::string text() const override { return view_.text(); }
  void setText(std::string text) override { view_.setText(text); }
  void setTextColor(Color color) override { view_.setTextColor(color); }
  void setMasked(bool masked) override { view_.setMasked(masked); }
};

// The picture, if there is a file for it, goes in first: the quotation places itself under
// whatever the body already holds, or at the top when there is no picture.
void addPost(engine::Group& body, const platform::SharedPost& post) {
  if (const auto picture = body.stage().assets().pictureFile(post.image)) {
    body.add<engine::Image>(*picture, Size{48, 48}).place(kTop, {Dialog::kBodyWidth / 2, 0});
  }
  addQuotation(body, post.message + "\n" + post.link);
}

}  // namespace

// The overlay, system and config are kept by reference and must outlive this object.
DesktopNative::DesktopNative(Overlay& overlay, platform::System& system, DeviceModel device, const core::Config& config)
    : overlay_(overlay), system_(system), device_(std::move(device)), config_(config), chooser_(overlay) {}

void DesktopNative::showAlert(platform::Alert alert, std::function<void(platform::AlertAnswer)> onAnswer) {
  overlay_.showAlert(std::move(alert), std::move(onAnswer));
}

// Calls are not counted: showing twice adds one indicator, and a single hide clears it.
void DesktopNative::setActivityIndicator(bool shown) {
  engine::Group& layer = overlay_.layer(Overlay::Layer::Activity);
  if (!shown) layer.removeChildren();
  if (shown && layer.children().empty()) layer.add<ActivityIndicator>();
}

std::unique_ptr<platform::TextField> DesktopNative::newTextField(platform::TextField::Options options) {
  // With a device scale of 1, a size of 20 asked for becomes 17. Text boxes take the device's
  // scale alone.
  options.fontSize *= device_.fieldFontScale * kFieldTypeShare;
  return std::make_unique<FieldControl>(controls().add<FieldView>(overlay_.keyboard(), std::move(options)));
}

std::unique_ptr<platform::Control> DesktopNative::newTextBox(platform::TextBoxOptions options) {
  options.fontSize *= device_.textBoxFontScale;
  return std::make_unique<PlainControl>(controls().add<TextBoxView>(std::move(options)));
}

std::unique_ptr<platform::Control> DesktopNative::newWebView(std::string url) {
  return std::make_unique<PlainControl>(controls().add<WebView>(system_, std::move(url)));
}

std::unique_ptr<platform::Control> DesktopNative::newPictureDrop(PictureDrop::Listener onDropped) {
  // Only the newest picture drop is remembered, so an earlier one that is still held gets no
  // dropped files.
  pictureDrop_ = controls().add<PictureDrop>(std::move(onDropped));
  return std::make_unique<PlainControl>(*pictureDrop_);
}

void DesktopNative::dropFile(const std::filesystem::path& file) {
  if (overlay_.isModal()) return chooser_.choose(file);
  // The picture is judged last, once it is known that a visible drop would take it.
  if (pictureDrop_ && pictureDrop_->isVisible && acceptPicture(overlay_, file)) pictureDrop_->onDropped(file);
}

void DesktopNative::pickPicture(platform::PictureSource /*source*/, PictureChooser::Listener onPicked) {
  chooser_.open(std::move(onPicked));
}

void DesktopNative::showSharePopup(platform::SharedPost post, std::function<void(bool sent)> onClosed) {
  const std::string page =
      config_.twitter_url + "intent/tweet?" + base::Form().add("text", post.message).add("url", post.link).encode();
  // The buttons act long after this call has returned, so these two capture copies. The fill below
  // can refer to `post` itself, because the dialog runs it while being built.
  const auto cancel = [onClosed] { onClosed(false); };
  const auto send = [this, page, onClosed] {
    // True is reported once the page is handed to the system; what becomes of the post there is
    // not known here.
    system_.openURL(page);
    onClosed(true);
  };
  Dialog& dialog = overlay_.open({.title = "Share",
                                  .sandboxNote = "The post is finished in your browser",
                                  .fill = [&](Dialog&, engine::Group& body) { addPost(body, post); },
                                  .choices = {{"Post", kBlue, send}, {"Cancel", kWood, cancel}},
                                  .onDismiss = cancel});
  // Index 0 is "Post", the first of the choices above. Without a base address there is no page to
  // open, so only cancelling is left.
  dialog.button(0).setEnabled(!config_.twitter_url.empty());
}

}  // namespace desktop
