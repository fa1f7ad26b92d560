#include "platform/platform.h"
#include "run/worker.h"
#include "tessaline_plugin.h"
