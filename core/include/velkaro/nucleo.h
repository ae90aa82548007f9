// SPDX-License-Identifier: MIT
// The whole match logic in one include: the record, the generator, a throw,
// the statistics and the text forms. Standard library only: no window code.
#pragma once

#include "velkaro/estatisticas.h"
#include "velkaro/formato.h"
#include "velkaro/gerador.h"
#include "velkaro/lancamento.h"
#include "velkaro/partida.h"
#include "velkaro/texto.h"
