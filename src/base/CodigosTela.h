#pragma once

#include <string_view>

namespace tarsel {

// Every active-screen code, in one table. The link hands each answer to the one receiver of its request's
// code, so two screens on one code would take each other's answers: the table does not compile with two
// equal codes, and a named code below exists only as a row of the table.
namespace CodigosTela {

struct Entrada {
    std::string_view nome;
    int codigo;
};

inline constexpr Entrada Tabela[] = {
    {"Nenhuma", 0}, // an answer nobody receives: Reset, Shutdown, the model query, commands sent for no screen
    {"Master", 1},  // the console
    {"RFs", 2},
    {"Displays", 3},
    {"Nand", 4},
    {"IC", 5},
    {"I2C", 6},
    {"fmHelp", 7}, // the shell's help list beside the console
    {"Chestnut", 8},
    {"Tigris", 9},
    {"Tristar", 10},
    {"Acorn", 12},
    {"BuckTeste", 13},
    {"Bateria", 14}, // the battery's identity
    {"BuckLdo", 15},
    {"VCores", 16},
    {"Adicionais", 17},
    {"PMU", 18},
    {"MedidorBateria", 19}, // the battery's gas gauge
    {"Codec", 20},
};

constexpr bool semRepeticao() {
    for (const Entrada& a : Tabela) {
        int codigos = 0;
        int nomes = 0;
        for (const Entrada& b : Tabela) {
            codigos += a.codigo == b.codigo;
            nomes += a.nome == b.nome;
        }
        if (codigos != 1 || nomes != 1)
            return false;
    }
    return true;
}
static_assert(semRepeticao(), "two rows of the screen code table share a code or a name");

// The code of a row; a name that is not in the table does not compile where a constant is needed.
constexpr int de(std::string_view nome) {
    for (const Entrada& e : Tabela) {
        if (e.nome == nome)
            return e.codigo;
    }
    throw "no such screen code";
}

// The row's name of a code ("PMU"); empty for a number that is not in the table.
constexpr std::string_view nome(int codigo) {
    for (const Entrada& e : Tabela) {
        if (e.codigo == codigo)
            return e.nome;
    }
    return {};
}

inline constexpr int Nenhuma = de("Nenhuma");
inline constexpr int Master = de("Master");
inline constexpr int RFs = de("RFs");
inline constexpr int Displays = de("Displays");
inline constexpr int Nand = de("Nand");
inline constexpr int IC = de("IC");
inline constexpr int I2C = de("I2C");
inline constexpr int fmHelp = de("fmHelp");
inline constexpr int Chestnut = de("Chestnut");
inline constexpr int Tigris = de("Tigris");
inline constexpr int Tristar = de("Tristar");
inline constexpr int Acorn = de("Acorn");
inline constexpr int BuckTeste = de("BuckTeste");
inline constexpr int Bateria = de("Bateria");
inline constexpr int BuckLdo = de("BuckLdo");
inline constexpr int VCores = de("VCores");
inline constexpr int Adicionais = de("Adicionais");
inline constexpr int PMU = de("PMU");
inline constexpr int MedidorBateria = de("MedidorBateria");
inline constexpr int Codec = de("Codec");

} // namespace CodigosTela
} // namespace tarsel
