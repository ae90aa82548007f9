// SPDX-License-Identifier: MIT
#include "arranque.h"

int main(int argc, char** argv) {
    return velkaro::janelas::Executar(argc, argv);
}
