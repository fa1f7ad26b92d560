#include <rules/rule_records.h>
