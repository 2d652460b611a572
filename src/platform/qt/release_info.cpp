#include "platform/qt/release_info.h"

// The build defines both for this file alone, so that a new version
// recompiles only it.
const char kGameVersion[] = ZANDREL_VERSION;
const char kGameAppId[] = ZANDREL_APP_ID;
