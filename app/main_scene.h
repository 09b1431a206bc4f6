#pragma once
// Builds the main scene: every screen, pop-up and manager, wired as the screen design says.

namespace tp {

class Scene;
struct Options;

void BuildMainScene(Scene& scene, const Options& options);

}  // namespace tp
