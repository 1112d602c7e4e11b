#include "rails/ProcessaLeituras.h"

#include "rails/LinhasRail.h"
#include "store/Banco.h"

namespace tarsel {

LeituraRails ProcessaLeituras(TelaRail tela, const QString& resposta, const QString& modelo, int tipo,
                              DecimaisRail decimais, double tolerancia) {
    QList<LinhaRail> linhas;
    {
        Banco b;
        linhas = LinhasRail::linhasDaLeitura(b, modelo, tipo);
    }
    LeituraRails r = LeRails(tela, resposta, modelo, linhas, decimais, tolerancia);
    if (r.julgada.semResposta)
        return r;
    try {
        LinhasRail::gravaLeitura(r.mestre);
    } catch (const ErroVB& e) {
        // Nothing of this read is in Master: nothing of it is shown. The write's failure is what the
        // technician must hear of, even after a PMU read that stopped.
        r.erro = e;
        r.julgada.linhas.clear();
    }
    return r;
}

} // namespace tarsel
