#include "app/app.h"

namespace tp {

int RunApp(int, char**) { return 0; }

}  // namespace tp
