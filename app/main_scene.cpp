#include "app/main_scene.h"

#include "app/options.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tp {

void BuildMainScene(Scene& scene, const Options&) {
  Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().StretchToParent();
  canvas.Add<Canvas>();
}

}  // namespace tp
