/*
 * Ties each scene name to a function that builds its screen. Nothing is built here: the scene
 * manager holds the functions, and each adds its screen to the group it is called with.
 */
#include "app/scenes.h"

#include "screens/games_list/games_list.h"
#include "screens/interstitial_screen.h"
#include "screens/maintenance_screen.h"
#include "screens/match/match_screen.h"
#include "screens/round/round_scene.h"
#include "screens/sign_in/menu_forgot.h"
#include "screens/sign_in/menu_login.h"
#include "screens/sign_in/menu_login_select.h"
#include "screens/transit_screen.h"
#include "screens/tutorial/intro.h"

namespace app {
namespace {

// Extras are taken by non-const reference, so an ordinary temporary, which the stored function
// would outlive, does not compile.
template <class T, class... Extras>
void define(const screens::Context& context, std::string_view name, Extras&... extras) {
  // The context and the extras are captured by reference, so both must live for as long as the
  // manager may call this.
  context.scenes.define(name, [&context, &extras...](engine::Group& parent) -> engine::Scene& {
    return parent.add<T>(context, extras...);
  });
}

}  // namespace

void defineScenes(const screens::Context& context, effects::Background& bg) {
  define<screens::MenuLoginSelect>(context, core::scene::kLoginSelect);
  define<screens::MenuLogin>(context, core::scene::kLogin);
  define<screens::MenuForgot>(context, core::scene::kForgot);
  define<screens::MatchScreen>(context, core::scene::kMatch);
  define<screens::GamesList>(context, core::scene::kGames);
  define<screens::Intro>(context, core::scene::kTutorial);
  // The one screen with an extra: its constructor gets the background after the context.
  define<screens::RoundScene>(context, core::scene::kRound, bg);
  define<screens::MaintenanceScreen>(context, core::scene::kMaintenance);
  define<screens::TransitScreen>(context, core::scene::kTransit);
  define<screens::InterstitialScreen>(context, core::scene::kInterstitial);
}

}  // namespace app
