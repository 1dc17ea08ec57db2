#include "app/register_types.h"

namespace app {

void RegisterAllTypes() {}

}  // namespace app
