/*
 * Lets the signed-in user change a picture and, on a social account, a name, and opens other
 * dialogs from rows at the foot. A picture chosen by button or by drop waits in the picture widget
 * until update() sends it, along with the name. Without premium, each way of choosing a picture
 * leads to the upgrade alert, and removing and updating are disabled.
 */
#include "modals/profile_modal.h"

#include "core/translations.h"
#include "core/utils.h"
#include "engine/native_view.h"
#include "modals/exp_bar.h"
#include "modals/form_modal.h"
#include "modals/password_modal.h"
#include "modals/profile_picture.h"
#include "modals/stats_modal.h"
#include "modals/upgrade_alert.h"
#include "services/notices.h"
#include "services/services.h"

namespace uix {
namespace {

using platform::PictureSource;

std::string titleFor(const core::UserRecord& user) {
  return user.facebook ? core::t("profile_modal.title") : core::Utils::Shorten(user.user_name, 16);
}

class ProfileModal : public FormModal {
 public:
  ProfileModal(Group& parent, const DialogContext& context, Action closed)
      : FormModal(parent, context, {titleFor(context.services.session.user()), std::move(closed)}),
        picture_(content().add<ProfilePicture>(context)) {
    // A social account has the name field above the picture. The other kind has the experience bar
    // there and a lower heading, so the picture controls centre on 172 or 144.
    if (user().facebook) {
      addHeading(core::t("profile_modal.your_account"), 32);
      username_ = &addField({}, 70);
      username_->setText(user().user_name);
      addPictureControls(172);
    } else {
      newExpBar(ui_, content(), user().experience).position = {kMiddle, 7};
      addHeading(core::t("profile_modal.your_account"), 74);
      addPictureControls(144);
    }
    addRows();
    addPictureDrop();
  }

 private:
  const core::UserRecord& user() const { return context_.services.session.user(); }

  // `y` is the middle of the three buttons on the right. With 172 they stand at 139, 172 and 205,
  // the picture at 164 and the update button at 226.
  void addPictureControls(float y) {
    constexpr float kLeftColumn = 82;
    constexpr float kRightColumn = 204;
    picture_.position = {kLeftColumn, y - 8};
    addPictureButton("photos", "profile_modal.photos_button", {kRightColumn, y - 33},
                     [this] { pick(PictureSource::PhotoLibrary); });
    addPictureButton("camera", "profile_modal.camera_button", {kRightColumn, y},
                     [this] { pick(PictureSource::Camera); });
    Button& remove = addPictureButton("remove_image", "profile_modal.remove_image_button", {kRightColumn, y + 33},
                                      [this] { picture_.clear(); });
    Button& save =
        addPictureButton("update", "profile_modal.update_button", {kLeftColumn, y + 54}, [this] { update(); });
    // The photo and camera buttons stay live, as tapping them is what brings up the upgrade alert.
    if (ui_.config.is_premium) return;
    remove.isDisabled = save.isDisabled = true;
    remove.alpha = 0.3F;
    save.alpha = 0.5F;
  }

  Button& addPictureButton(const std::string& name, std::string_view labelKey, Point place, Action action) {
    return newButton(ui_, content(),
                     {.images = buttonFrames(ui_, "modals/" + name + "_btn"),
                      .label = core::t(labelKey),
                      .fontSize = 14,
                      .position = place,
                      .onRelease = withTapSound(ui_, std::move(action))});
  }

  // From the bottom up.
  void addRows() {
    float y = kBody.bottom() - 33;
    // `y` is captured by reference, so each call leaves it one pitch higher for the next row. The
    // first row stands at 397 - 33 = 364.
    const auto add = [&](const std::string& name, std::string_view labelKey, Action action) {
      addRow({.icon = "modals/" + name + "_icon",
              .label = core::t(labelKey),
              .hasArrow = true,
              .onRelease = std::move(action)},
             y);
      y -= kRowPitch;
    };
    add("logout", "profile_modal.logout_button", [this] { context_.services.account.logout(); });
    // When this row is left out, the statistics row takes its place, with no gap.
    if (!user().facebook) {
      // The new window shares this one's parent and goes over it, so this one is hidden, not
      // closed, and returns afterwards.
      add("password", "profile_modal.password_button", [this] { newPasswordModal(context_, *parent()); });
    }
    add("exp_n_stats", "profile_modal.exp_n_stats_button", [this] { statsFactory(context_, *parent(), user().id); });
  }

  void addPictureDrop() {
    const auto take = [this](const std::filesystem::path& file) {
      // A drop doesn't pass through pick(), so the premium check is repeated here.
      if (!ui_.config.is_premium) return showUpgradeAlert(ui_);
      picture_.choose(file);
    };
    content().add<engine::NativeView>(kBody.size(), ui_.platform.native.newPictureDrop(guard(take))).anchor = kTopLeft;
  }

  void pick(PictureSource source) {
    if (!ui_.config.is_premium) {
      showUpgradeAlert(ui_);
    } else if (ui_.device.android && source == PictureSource::PhotoLibrary) {
      // On Android the library opens only once the notice has closed; the camera opens at once.
      services::showNotice(ui_, {.title = "alert.android_photo_browse_title",
                                 .message = core::t("alert.android_photo_browse_message"),
                                 .onClosed = guard([this, source] { picture_.pick(source); })});
    } else {
      picture_.pick(source);
    }
  }

  void update() {
    // Without a name field the check is skipped and an empty name is sent below. With one, "A" is
    // refused and "Al" goes through.
    if (username_ && core::Utils::GetLength(username_->text()) < 2) {
      refuse("alert.username_required_message");
      return;
    }
    // The settler is made along with the request, so it covers just the change being sent; a
    // picture chosen while the request runs stays pending.
    context_.services.profile.update({.user_name = username_ ? username_->text() : "",
                                      .picture = picture_.pending(),
                                      .removePicture = picture_.isCleared()},
                                     picture_.settler());
  }

  ProfilePicture& picture_;
  // Only a social account can change its name.
  TextField* username_ = nullptr;
};

}  // namespace

ModalWindow& newProfileModal(const DialogContext& context, engine::Group& parent, Action onClose) {
  return parent.add<ProfileModal>(context, std::move(onClose));
}

}  // namespace uix
