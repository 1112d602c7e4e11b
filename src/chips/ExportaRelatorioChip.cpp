/*
 * Builds and delivers a chip report. It takes today's date and asks the user for a name, offering
 * LeNome() as the starting text; a cancel produces no report. It saves the name, turns the entries
 * and view into query pairs, and passes the prepared report with comoPdf to EntregaRelatorio.
 */
#include "chips/ExportaRelatorioChip.h"

#include "base/Dialogos.h"
#include "base/Globais.h"
#include "base/Traducao.h"
#include "store/Configuracao.h"
#include "tela/RelatorioPdf.h"

namespace tarsel {

void ExportaRelatorioChip(const QString& pagina, const QVector<EntradaRelatorioChip>& entradas, const VistaChip& vista,
                          const QString& modelo, const QString& numeroModelo, bool comoPdf) {
    const QString data = RelatorioChip::dataDeHoje();
    const auto nome = dialogos().entrada(Traduz(QStringLiteral("Relatório")) + QStringLiteral(" - PDF"),
                                         Traduz(QStringLiteral("DIGITE SEU NOME")), LeNome());
    if (!nome)
        return;
    GravaNome(*nome);
    const auto pares = RelatorioChip::pares(entradas, vista, data, globais().IdiomaAtual, modelo, *nome);
    EntregaRelatorio(RelatorioChip::prepara(pagina, pares, numeroModelo), comoPdf);
}

} // namespace tarsel
