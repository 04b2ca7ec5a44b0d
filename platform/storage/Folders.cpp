#include "platform/storage/Folders.h"
