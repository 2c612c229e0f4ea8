/*
 * Builds a window with three volume sliders and two switches, all of which write to the shared
 * settings. A slider saves 250 ms after its last change and then lets the player hear the result;
 * closing the window saves at once what is still waiting. The colour switch is stored on release,
 * while the one for reduced effects asks in a native alert first. Music starts with the window and
 * pauses when it closes.
 */
#include "modals/audio_n_game_setup_modal.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/translations.h"
#include "engine/slider.h"
#include "modals/form_modal.h"

namespace uix {
namespace {

using core::SettingValues;
using core::Sound;

// The pointer to a member says which setting a slider reads and writes, so one slider class serves
// all three volumes.
struct Volume {
  std::string_view title;
  double SettingValues::*setting;
  // What lets the player hear it. The music is playing anyway.
  std::optional<Sound> sample;
};

constexpr std::array kVolumes{
    Volume{"Music Volume", &SettingValues::bgmVolume, std::nullopt},
    Volume{"Button Sounds Volume", &SettingValues::btnVolume, Sound::BUTTON_TAP},
    Volume{"Game Effects Volume", &SettingValues::sfxVolume, Sound::TILE_EXPLOSION},
};

// A drag is saved once, a moment after its last movement.
class VolumeSlider : public engine::Slider {
 public:
  VolumeSlider(Group& parent, const Context& ui, const Volume& volume)
      : Slider(parent, {.track = ui.frame("modals/slider_track"),
                        .fill = ui.frame("modals/slider_fill"),
                        .knob = ui.frame("modals/slider_knob"),
                        .value = percentOf(ui.settings.*volume.setting),
                        .onChange = [this](int) { saveShortly(); }}),
        ui_(ui),
        volume_(volume) {}

  // Compares in whole percent with a freshly made SettingValues, and writes nothing if the slider
  // is already there.
  void setToDefault() {
    const int standard = percentOf(SettingValues().*volume_.setting);
    if (value() == standard) return;
    setValue(standard);
    save();
  }

  void saveIfPending() {
    if (pendingSave_.isPending()) save();
  }

 private:
  // Rounds, because a share such as 0.29 times 100 comes out just under 29 and a plain cast would
  // make it 28.
  static int percentOf(double share) { return static_cast<int>(std::lround(share * 100)); }

  void saveShortly() {
    // Each movement starts the wait again, so a long drag leads to one write and one sample.
    pendingSave_.cancel();
    pendingSave_ = after(250ms, [this] {
      save();
      if (volume_.sample) {
        ui_.audio.PlaySFX(*volume_.sample);
      } else {
        ui_.audio.ChangeMusicVolume();
      }
    });
  }

  void save() {
    // A save made early, by closing or by the defaults, must not be followed by the timer's own
    // save and sample.
    pendingSave_.cancel();
    ui_.settings.*volume_.setting = value() / 100.0;
    ui_.settings.write();
  }

  const Context& ui_;
  // Refers to an entry of kVolumes, which outlives every slider.
  const Volume& volume_;
  engine::Timer pendingSave_;
};

class SetupModal : public FormModal {
 public:
  SetupModal(Group& parent, const DialogContext& context)
      : FormModal(parent, context, {.title = "Audio & Game Setup"}) {
    addSliders();
    addButton("Default Settings", 234, [this] { setDefaults(); });
    addDivider(268);
    addSwitches();
    ui_.audio.PlayMusic(Sound::MUSIC_1);
  }

 private:
  void addSliders() {
    float y = 24;
    // By reference, since the slider keeps a reference to its entry; a copy would be gone after
    // the loop step. The headings stand at 24, 89 and 154, each slider 27 below its own.
    for (const Volume& volume : kVolumes) {
      addHeading(std::string(volume.title), y, 16);
      sliders_.push_back(&content().add<VolumeSlider>(ui_, volume));
      sliders_.back()->position = {kMiddle, y + 27};
      y += 65;
    }
  }

  void addSwitches() {
    constexpr float kLastRow = kBody.bottom() - 33;
    addRow({.icon = "modals/colorblind_icon",
            .label = core::t("settings_menu.colorblind_label"),
            .hasCheck = true,
            .checked = ui_.settings.colorblind == 1,
            .onRelease = [this] { setSwitch(&SettingValues::colorblind, ui_.settings.colorblind == 0); }},
           kLastRow - kRowPitch);
    lowfx_ = &addRow({.icon = "modals/reduced_effects_icon",
                      .label = core::t("settings_menu.lowfx_label"),
                      .hasCheck = true,
                      .checked = ui_.settings.lowfx == 1,
                      .onRelease = [this] { confirmReducedEffects(); }},
                     kLastRow);
  }

  void setDefaults() {
    for (VolumeSlider* slider : sliders_) slider->setToDefault();
    ui_.audio.ChangeMusicVolume();
    // The second sample waits for the end of the first, so that the player hears the two volumes
    // one after the other.
    ui_.audio.PlaySFX(Sound::BUTTON_TAP, {.onComplete = guard([this] { ui_.audio.PlaySFX(Sound::TILE_EXPLOSION); })});
  }

  void confirmReducedEffects() {
    const std::string change = core::t(ui_.settings.lowfx == 0 ? "btn.enable" : "btn.disable");
    ui_.platform.native.showAlert(
        {core::t("alert.lowfx_title"), core::t("alert.lowfx_message"), {core::t("btn.cancel"), change}},
        guard([this](platform::AlertAnswer answer) {
          // Answers count from 0 in the order of the buttons above: 0 is cancel, 1 makes the
          // change.
          if (answer == 1) setSwitch(&SettingValues::lowfx, ui_.settings.lowfx != 1);
          // Set from the stored value whatever the answer, so that after a cancel the mark still
          // agrees with the setting.
          lowfx_->setCheck(ui_.settings.lowfx == 1);
        }));
  }

  void setSwitch(int SettingValues::*setting, bool on) {
    ui_.settings.*setting = on ? 1 : 0;
    ui_.settings.write();
  }

  void willClose() override {
    for (VolumeSlider* slider : sliders_) slider->saveIfPending();
    ui_.audio.PauseMusic();
  }

  std::vector<VolumeSlider*> sliders_;
  ModalButton* lowfx_ = nullptr;
};

}  // namespace

ModalWindow& newAudioNGameSetupModal(const DialogContext& context, engine::Group& parent) {
  return parent.add<SetupModal>(context);
}

}  // namespace uix
