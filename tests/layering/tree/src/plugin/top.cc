#include "apply/apply_rule.h"
#include "run/worker.h"
