// The headless backend's fixed frame step.
namespace tp::headless {
constexpr float kFrameStep = 1.0f / 60.0f;
float FrameStep() { return kFrameStep; }
}  // namespace tp::headless
