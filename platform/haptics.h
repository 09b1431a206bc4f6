#pragma once
// Short impact feedback through the phone's haptics service.

#include <string>

namespace tp {

enum class HapticImpact { Light, Medium };

inline const char* HapticName(HapticImpact impact) { return impact == HapticImpact::Light ? "light" : "medium"; }

class HapticsService {
 public:
  virtual ~HapticsService() = default;
  // One impact of this kind; devices without an impact motor give nothing (no plain vibration).
  virtual void Impact(HapticImpact impact) = 0;
};

class Haptics {
 public:
  static HapticsService& Service();
  static void SetService(HapticsService* service);
};

}  // namespace tp
