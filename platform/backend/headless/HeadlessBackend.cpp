#include "platform/backend/headless/HeadlessBackend.h"
