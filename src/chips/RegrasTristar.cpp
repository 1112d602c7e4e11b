/*
 * Builds the USB interface chip's six lines for a model and reads an answer into judged rows. The
 * model's first four characters pick the variant: "IP 6" boards read ldo3 and ildo3, others ldo7
 * and ildo7, and "IP 8" or "IP X" boards get the higher current limit. Row 1 (ldo, ildo) and row 2
 * (buck3) are judged through their markers, while ibuck3, ldo6 and ildo6 are shown only. Le starts
 * both rows as passed and moves a row to failed when any of its lines failed.
 */
#include "chips/RegrasTristar.h"

#include "base/Familias.h"

namespace tarsel::RegrasTristar {

namespace {
bool comeca(const QString& modelo, const char* inicio) {
    // Only the first four characters are compared, so "IP 6", "IP 6 Plus", "IP 6s" and "IP 6s
    // Plus" all match "IP 6".
    return modelo.left(4) == QLatin1String(inicio);
}

// The later boards draw more current through the chip's supply.
QString limiteCorrente(const QString& modelo) {
    return comeca(modelo, "IP 8") || comeca(modelo, "IP X") ? QStringLiteral("3.350") : QStringLiteral("1.700");
}
} // namespace

QString Titulo(const QString& familia) {
    return ChipUsb(familia) + QStringLiteral(" - Voltrace Tarsel");
}

QString Designador(const QString& modelo) {
    if (modelo == QLatin1String("IP 6") || modelo == QLatin1String("IP 6 Plus"))
        return QStringLiteral("U1700");
    if (modelo == QLatin1String("IP 6s") || modelo == QLatin1String("IP 6s Plus"))
        return QStringLiteral("U4500");
    if (modelo == QLatin1String("IP 7") || modelo == QLatin1String("IP 7 Plus"))
        return QStringLiteral("U4001");
    if (modelo == QLatin1String("IP 8") || modelo == QLatin1String("IP 8 Plus") || modelo == QLatin1String("IP X"))
        return QStringLiteral("U6300");
    return {};
}

// "IP 8", "IP X" and any unknown model all fall through to the last list.
QStringList NomesMalhas(const QString& modelo) {
    if (comeca(modelo, "IP 6"))
        return {QStringLiteral("PP3V0_TRISTAR"), QStringLiteral("PP1V8_SDRAM"), QStringLiteral("PP3V3_ACC")};
    if (comeca(modelo, "IP 7"))
        return {QStringLiteral("PP3V0_TRISTAR_ANT_PROX"), QStringLiteral("PP1V8_SDRAM"), QStringLiteral("PP_ACC_VAR")};
    return {QStringLiteral("PP3V0_S2"), QStringLiteral("PP1V8_S2"), QStringLiteral("PP_ACC_VAR")};
}

QVector<LinhaChip> LinhasDoModelo(const QString& modelo) {
    const bool seis = comeca(modelo, "IP 6");
    const QString V = QStringLiteral(" V");
    const QString MA = QStringLiteral(" mA");
    const QString limite = limiteCorrente(modelo);

    LinhaChip ldo{QStringLiteral("ldo"),
                  seis ? QStringLiteral("BIST ldo3:") : QStringLiteral("BIST ldo7:"),
                  V,
                  FormatoChip::Valor,
                  RegraChip::DesvioDentro,
                  QStringLiteral("3.000"),
                  10,
                  1};
    ldo.comDesvio = true;

    // Its referencia is the limit from limiteCorrente, and marker 1 puts it in row 1 together with
    // ldo.
    LinhaChip ildo{QStringLiteral("ildo"),
                   seis ? QStringLiteral("BIST ildo3:") : QStringLiteral("BIST ildo7:"),
                   MA,
                   FormatoChip::Valor,
                   RegraChip::AbaixoDoLimite,
                   limite,
                   0,
                   1};
    // The fraction is kept only with the 3.350 limit. With 1.700 the deviation is cut to whole
    // percent, so a reading less than 1 % under the limit counts as out.
    ildo.desvioCortado = limite == QLatin1String("1.700");
    ildo.ausente = AusenteChip::Traco;

    LinhaChip buck{QStringLiteral("buck3"), QStringLiteral("BIST buck3:"), V,  FormatoChip::Valor,
                   RegraChip::DesvioDentro, QStringLiteral("1.800"),       10, 2};
    buck.comDesvio = true;

    // Shown only: the memory buck's current and the accessory rail.
    QVector<LinhaChip> linhas{ldo,
                              ildo,
                              buck,
                              {QStringLiteral("ibuck3"), QStringLiteral("ibuck3:"), MA},
                              {QStringLiteral("ldo6"), QStringLiteral("BIST ldo6:"), V},
                              {QStringLiteral("ildo6"), QStringLiteral("BIST ildo6:"), MA}};
    // Starting at 3 skips the judged lines: ldo and buck3 keep the translated "Sem Medição", and
    // ildo already got its dash above.
    for (int i = 3; i < linhas.size(); ++i)
        linhas[i].ausente = AusenteChip::Traco;
    return linhas;
}

LeituraTristar Le(const QString& modelo, const QString& resposta) {
    LeituraTristar t;
    const QVector<LinhaChip> linhas = LinhasDoModelo(modelo);
    t.leitura = LeChip(resposta, linhas);
    if (t.leitura.julgada.semResposta)
        return t;
    // A row passes when none of its judged lines failed.
    for (int r = 1; r <= Julgadas; ++r)
        t.aprovadas.insert(r);
    for (const LinhaChip& l : linhas) {
        // The marker doubles as the row number, so a failure in ldo or ildo fails row 1;
        // reprovadas holds both out and unmeasured judged lines.
        if (l.marcador > 0 && t.leitura.reprovadas.contains(l.nome)) {
            t.aprovadas.remove(l.marcador);
            t.reprovadas.insert(l.marcador);
        }
    }
    return t;
}

} // namespace tarsel::RegrasTristar
