/*
 * Holds the host's values in one lazily built instance, through which sendToHost reaches the
 * host's callback.
 */
#include "plugin/host_values.h"

namespace tessaline {

HostValues& hostValues() {
  static HostValues values;
  return values;
}

void sendToHost(int code, const std::string& text) {
  const HostValues& values = hostValues();
  if (values.callback != nullptr) values.callback(code, text.c_str(), values.userData);
}

}  // namespace tessaline
