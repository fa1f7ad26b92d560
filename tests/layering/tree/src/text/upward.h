#include <string>

#include "convert/transforms.h"
