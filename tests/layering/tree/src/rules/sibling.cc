#include "report/change_report.h"
#include "rules/rule_records.h"
