/*
 * Keeps the one tally that all callers share, constructed on first call.
 */
#include "apply/apply_tally.h"

namespace tessaline {

ApplyTally& applyTally() {
  static ApplyTally tally;
  return tally;
}

}  // namespace tessaline
