#include "chips/RegrasAcorn.h"

namespace tarsel::RegrasAcorn {

namespace {
constexpr int Tolerancia = 10; // whole percent, either side

struct Linha {
    const char* nome;
    const char* chave;
    const char* referencia; // empty: the line is not judged
};

// The table is indexed by line number, so its order must agree with IconeGeral, SemIconeDeFalha
// and the line numbers used in EntradasRelatorio.
const Linha Tabela[Linhas] = {
    {"ground", "acorn ground :", ""},
    {"vin", "acorn vin :", ""},
    {"vb", "acorn vb :", ""},
    {"vp", "acorn vp :", "10.000"},
    {"vn", "acorn vn :", "-6.700"},
    {"vh", "acorn vh :", "5.250"},
    {"vl", "acorn vl :", ""},
    {"va", "acorn va :", "3.500"},
    {"vc", "acorn vc :", "1.100"},
    {"buck4", "BIST buck4:", "1.100"},
    {"buck3_sw2", "BIST buck3_sw2:", "1.800"},
    {"die_temp", "acorn die_temp :", ""},
    {"ia", "acorn ia :", ""},
    {"in", "acorn in :", ""},
    {"ip", "acorn ip :", ""},
    {"ih", "acorn ih :", ""},
};

// Line 1 (the input) has a pass icon only.
constexpr int SemIconeDeFalha = 1;
} // namespace

bool Julgada(int linha) {
    // The bounds are checked first, so Tabela is never read outside 0 to 15.
    return linha >= 0 && linha < Linhas && Tabela[linha].referencia[0] != '\0';
}

QString Nome(int linha) {
    return linha >= 0 && linha < Linhas ? QLatin1String(Tabela[linha].nome) : QString();
}

QVector<LinhaChip> LinhasAcorn() {
    QVector<LinhaChip> linhas;
    for (int n = 0; n < Linhas; ++n) {
        // Every line starts in volts with no rule, and only the branches below change the rule,
        // unit or format.
        LinhaChip l{Nome(n), QLatin1String(Tabela[n].chave), QStringLiteral(" V")};
        if (Julgada(n)) {
            l.regra = RegraChip::DesvioDentro;
            l.referencia = QLatin1String(Tabela[n].referencia);
            l.limite = Tolerancia;
            l.comDesvio = true;
        } else if (n == IconeGeral) {
            l.unidade = QStringLiteral(" º");
            l.formato = FormatoChip::UmaDecimal;
        } else if (n > IconeGeral) {
            l.unidade = QStringLiteral(" mA");
        }
        linhas.append(l);
    }
    return linhas;
}

LeituraAcorn Le(const QString& resposta) {
    LeituraAcorn a;
    // No time-out rule on this screen: a "timeout" token is no number and reads as not measured all the same.
    a.leitura = LeChip(resposta, LinhasAcorn(), false);
    if (a.leitura.julgada.semResposta)
        return a;
    bool falhou = false;
    // Only lines below IconeGeral have icons, so the temperature and the currents never reach
    // either set.
    for (int n = 0; n < IconeGeral; ++n) {
        const Veredito v = a.leitura.julgada.linhas.at(n).veredito;
        if (v == Veredito::SemMedicao) {
            if (n != SemIconeDeFalha)
                a.reprovados.insert(n);
            // A judged rail that could not be read has not passed.
            falhou = falhou || Julgada(n);
        } else if (v == Veredito::Fora) {
            a.reprovados.insert(n);
            falhou = true;
        } else {
            a.aprovados.insert(n);
        }
    }
    (falhou ? a.reprovados : a.aprovados).insert(IconeGeral);
    return a;
}

QVector<EntradaRelatorioChip> EntradasRelatorio() {
    // A judged entry passes its line number as the icon, so the report writes 1 or 0 from the pass
    // set; presente entries carry icon -1 and the fixed status "3".
    auto julgada = [](const char* malha, int linha, const char* referencia) {
        return EntradaRelatorioChip{QLatin1String(malha), Nome(linha), {}, QLatin1String(referencia), true, linha};
    };
    auto presente = [](const char* malha, int linha) {
        return EntradaRelatorioChip{QLatin1String(malha), Nome(linha), {}, {}, false, -1, QStringLiteral("3")};
    };
    return {
        julgada("PP1V1_RACER", 8, "1.1 V"),
        julgada("PP3V5_RACER", 7, "3.5 V"),
        julgada("PP5V25_TOUCH_VDDH", 5, "5.25 V"),
        julgada("PN6V7_RACER", 4, "6.7 V"),
        julgada("PP10V0_RACER", 3, "10.0 V"),
        julgada("PP1V8_TOUCH_RACER_S2", 10, "1.8 V"),
        julgada("PP1V1_S2", 9, "1.1 V"),
        presente("PP_CP1_OUT_ACORN", 6),
        presente("PP_BOOST1_ACORN", 2),
        presente("GND", 0),
        presente("PP_VDD_MAIN", 1),
    };
}

} // namespace tarsel::RegrasAcorn
