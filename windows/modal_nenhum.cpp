// Builds without the Wayland client library: dialogs are placed as Qt places them.
#include "modal.h"

namespace velkaro::janelas {

void AnunciarModal(QDialog&) {}

}  // namespace velkaro::janelas
