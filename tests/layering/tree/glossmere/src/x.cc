#include "cantonese/cantonese.h"
#include "glossmere_converter.h"
  #  include "text/gbk_text.h"
