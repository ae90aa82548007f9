// SPDX-License-Identifier: MIT
#include "opcoes.h"

#include <QByteArray>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "citacao.h"

namespace velkaro::janelas {
namespace {

// What QGuiApplication, QApplication and the X11 platform take out of argv on
// Qt 6.4 to 6.8, each as -name or --name. Those marked "=" also take the value
// after an equals sign.
struct OpcaoDoQt {
    const char* nome;
    bool comValor;
    bool comIgual;
};
constexpr OpcaoDoQt OpcoesDoQt[] = {
    {"platform", true, false},      {"platformpluginpath", true, false},
    {"platformtheme", true, false}, {"plugin", true, false},
    {"display", true, false},       {"name", true, false},
    {"visual", true, false},        {"style", true, true},
    {"stylesheet", true, true},     {"session", true, false},
    {"qwindowgeometry", true, false}, {"geometry", true, false},
    {"qwindowtitle", true, false},  {"title", true, false},
    {"qwindowicon", true, false},   {"icon", true, false},
    {"qmljsdebugger", true, true},  {"reverse", false, false},
    {"nograb", false, false},       {"dograb", false, false},
    {"widgetcount", false, false},  {"testability", false, false},
};

constexpr char Ajuda[] =
    "Utilização: velkaro [OPÇÃO...]\n"
    "Jogo de dados para dois jogadores no mesmo computador.\n"
    "\n"
    "  -h, --help                  mostra esta ajuda e termina\n"
    "  -v, --version               mostra a versão e termina\n"
    "\n"
    "Opções do Qt (também com dois traços: --platform):\n"
    "  -platform NOME[:OPÇÕES]     a plataforma gráfica: xcb, wayland, ...\n"
    "  -display ECRÃ               o ecrã X a abrir, em vez do de DISPLAY\n"
    "  -style ESTILO               o estilo dos controlos: Fusion, Windows, ...\n"
    "  -stylesheet FICHEIRO        uma folha de estilo para os controlos\n"
    "  -platformtheme TEMA         o tema da plataforma\n"
    "  -qwindowgeometry GEOMETRIA  o tamanho e o lugar da primeira janela\n"
    "  -qwindowtitle TÍTULO        o título da primeira janela\n"
    "  -qwindowicon ÍCONE          o ícone das janelas\n"
    "  -reverse                    dispõe os controlos da direita para a esquerda\n"
    "  -session SESSÃO             retoma uma sessão do gestor de sessões\n"
    "Aceita também as outras opções do Qt: -platformpluginpath, -plugin, -name,\n"
    "-visual, -geometry, -title, -icon, -nograb, -dograb, -widgetcount,\n"
    "-testability e -qmljsdebugger.\n";

// Qt's option that this argument names, or null. Sets valorJunto when the
// value came after an equals sign.
const OpcaoDoQt* DoQt(const char* argumento, bool& valorJunto) {
    valorJunto = false;
    if (argumento[0] != '-') return nullptr;
    const char* nome = argumento + 1;
    if (nome[0] == '-') ++nome;
    for (const OpcaoDoQt& opcao : OpcoesDoQt) {
        const std::size_t tamanho = std::strlen(opcao.nome);
        if (std::strncmp(nome, opcao.nome, tamanho) != 0) continue;
        if (nome[tamanho] == '\0') return &opcao;
        if (opcao.comIgual && nome[tamanho] == '=') {
            valorJunto = true;
            return &opcao;
        }
    }
    return nullptr;
}

LinhaDeComando Erro(const char* motivo, const char* argumento) {
    return {LinhaDeComando::Pedido::Erro,
            QStringLiteral("velkaro: %1 %2 (velkaro --help mostra as opções).\n")
                .arg(QString::fromUtf8(motivo), CitarArgumento(argumento))};
}

// Why a write failed, in the program's language where the cause is a usual one.
const char* MotivoDaEscrita(int erro) {
    switch (erro) {
        case ENOSPC: return "não há espaço no dispositivo";
        case EBADF: return "a saída está fechada";
        case EPIPE: return "ninguém lê a saída";
        case 0: return "erro de escrita";
        default: return std::strerror(erro);
    }
}

}  // namespace

LinhaDeComando LerLinhaDeComando(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argumento = argv[i];
        if (std::strcmp(argumento, "-h") == 0 || std::strcmp(argumento, "--help") == 0)
            return {LinhaDeComando::Pedido::Ajuda, QString::fromUtf8(Ajuda)};
        if (std::strcmp(argumento, "-v") == 0 || std::strcmp(argumento, "--version") == 0)
            return {LinhaDeComando::Pedido::Versao, QStringLiteral("velkaro " VELKARO_VERSION "\n")};
        bool valorJunto = false;
        const OpcaoDoQt* opcao = DoQt(argumento, valorJunto);
        if (opcao == nullptr) {
            return argumento[0] == '-' ? Erro("opção desconhecida", argumento)
                                       : Erro("argumento não esperado", argumento);
        }
        if (opcao->comValor && !valorJunto) {
            if (i + 1 == argc) return Erro("falta o valor da opção", argumento);
            ++i;
        }
    }
    return {};
}

int Responder(const LinhaDeComando& linha) {
    const QByteArray bytes = linha.texto.toUtf8();
    std::FILE* const saida = linha.pedido == LinhaDeComando::Pedido::Erro ? stderr : stdout;
    errno = 0;
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), saida);
    int erro = errno;
    if (linha.pedido == LinhaDeComando::Pedido::Erro) return 2;
    // Help or version that could not be written (a full disk, a closed output)
    // is not a success, and the user is told why.
    if (std::fflush(saida) == 0 && std::ferror(saida) == 0) return 0;
    if (erro == 0) erro = errno;
    const QByteArray aviso = QByteArray("velkaro: não foi possível escrever ") +
                             (linha.pedido == LinhaDeComando::Pedido::Ajuda ? "a ajuda" : "a versão") +
                             ": " + MotivoDaEscrita(erro) + ".\n";
    std::fwrite(aviso.constData(), 1, static_cast<std::size_t>(aviso.size()), stderr);
    return 1;
}

QString ValorDaOpcaoDoQt(int argc, const char* const* argv, const char* nome) {
    QString valor;
    for (int i = 1; i < argc; ++i) {
        bool valorJunto = false;
        const OpcaoDoQt* opcao = DoQt(argv[i], valorJunto);
        if (opcao == nullptr || !opcao->comValor) continue;
        const bool esta = std::strcmp(opcao->nome, nome) == 0;
        if (valorJunto) {
            if (esta) valor = QString::fromLocal8Bit(std::strchr(argv[i], '=') + 1);
        } else if (i + 1 < argc) {
            ++i;
            if (esta) valor = QString::fromLocal8Bit(argv[i]);
        }
    }
    return valor;
}

}  // namespace velkaro::janelas
