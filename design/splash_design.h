#pragma once
// The splash: title, progress bar and the first-run panel with the privacy policy.

class SceneLoader;
namespace tp {
class Node;
}

namespace design {

// Builds the splash canvas under `root` and returns its loader, wired to its controls.
SceneLoader& BuildSplash(tp::Node& root);

}  // namespace design
