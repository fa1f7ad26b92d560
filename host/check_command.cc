#include "commands.h"
namespace tessaline { namespace host {
int checkCommand(const Arguments&) { return 0; }
}}
