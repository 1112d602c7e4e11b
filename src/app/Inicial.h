#pragma once

#include "app/BarraBotoes.h"
#include "app/CabecalhoInicial.h"
#include "app/DescritorTela.h"
#include "app/fmxMenu.h"
#include "link/PainelConexao.h"
#include "tela/ContextoTela.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QPushButton;
class QToolButton;
class QWidget;

namespace tarsel {

class Enlace;
class Conexao;
class FundoTelas;
class Identificacao;
class RegistroTelas;
class Dicas;

// The main window: header with the port, BOX model and model controls, the button bar, and the area where
// every screen opens as a child window. It owns the device link and is the context of every screen.
class Inicial : public QMainWindow, public PainelConexao, public ContextoTela {
    Q_OBJECT
public:
    explicit Inicial(QWidget* parent = nullptr);
    ~Inicial() override;

    // The load steps of the main window (captions, lamp, title, lists, port list, BOX model).
    void carrega();
    // Applies every caption and tooltip in the current language.
    void Traducao_Form_Inicial();

    // The screens the main window can open (src/app/Telas.cpp): each is registered by its name, and the
    // bar and the sub-menu get their buttons and entries from the list.
    void instalaTelas(const QList<DescritorTela>& lista);
    RegistroTelas& telas() const { return *m_telas; }
    // The language changed: the screens it closes are closed, the tips window hidden.
    void fechaTelasParaIdioma();

    // The model-change steps: the screen whose command is under way refreshes its saved data, then every
    // open screen follows the new family.
    void BuscaDadosGravados();
    void AplicaModelo();

    QPushButton* Botoes(int indice) const;
    QMdiArea* areaTelas() const { return m_mdi; }
    bool barraCompacta() const { return m_cabecalho->compacta(); }

    QComboBox* cbPortas() const { return m_cabecalho->cbPortas(); }
    QComboBox* ComboBox() const { return m_cabecalho->ComboBox(); }
    QComboBox* ComboAparelhos() const { return m_cabecalho->ComboAparelhos(); }
    QLabel* lbModelo() const { return m_cabecalho->lbModelo(); }
    QLabel* St1() const { return m_cabecalho->St1(); }
    QLabel* ImgStatus() const { return m_cabecalho->ImgStatus(); }
    QLabel* lbTristarTigris() const;
    QToolButton* imgAtualizar() const { return m_cabecalho->imgAtualizar(); }
    QWidget* FramePorta() const { return m_cabecalho->FramePorta(); }
    QWidget* FrameMD() const { return m_cabecalho->FrameMD(); }

    // Status lamp: "Branco", "Verde" or "Amarelo"; any other word changes nothing.
    void MostraStatus(const QString& cor) override;
    QString corStatus() const { return m_cabecalho->corStatus(); }
    // The port frame's context menu entry: reconnect when the lost adapter comes back (remembered).
    QAction* acaoReligar() const { return m_cabecalho->acaoReligar(); }

    fmxMenu* menu() const { return m_menu; }
    Dicas* dicas() const { return m_dicas; }
    // The link state the captions follow ("0" disconnected).
    QString Status() const;

    Conexao& conexao() const { return *m_conexao; }
    Identificacao& identificacao() const { return *m_identificacao; }

    // ContextoTela
    QString familia() const override;
    QString numeroModelo() const override;
    Enlace& enlace() const override { return *m_enlace; }
    RegistroSessao* registroSessao() const override { return m_registro.get(); }
    QWidget* abreTela(const QString& nome) override;
    bool temTela(const QString& nome) const override;
    QWidget* tela(const QString& nome) const override;
    int alturaPrincipal() const override { return height(); }
    void ocultaSubMenu() override;

    // PainelConexao
    QString textoPorta() const override;
    void defineLegendaConectar(const QString& chave) override;
    void defineTextoStatus(const QString& chave) override;
    QString textoModelo() const override;
    void defineModelo(const QString& texto) override;
    QString textoAparelho() const override;
    void defineAparelho(const QString& familia) override;
    void focaAparelhos() override;
    void CarregaPortas() override;
    void AbrePaginaServidor(int n) override;
    void conectado() override;

    bool LimparLogo = false;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void adicionaBotoesProprios();
    void pairaBotao(int indice);
    void pairaFundo();
    void pairaPorta();
    void restauraModeloBox();
    void iniciaRegistro();
    void escolheModeloBox(const QString& texto);
    void escolheReligar(bool ativa);

    QMdiArea* m_mdi = nullptr;
    std::unique_ptr<FundoTelas> m_fundo;
    CabecalhoInicial* m_cabecalho = nullptr;
    BarraBotoes* m_barra = nullptr;
    Enlace* m_enlace = nullptr;
    Identificacao* m_identificacao = nullptr;
    Conexao* m_conexao = nullptr;
    RegistroTelas* m_telas = nullptr;
    QString m_chaveConectar = QStringLiteral("Conectar");
    fmxMenu* m_menu = nullptr;
    Dicas* m_dicas = nullptr;
    std::unique_ptr<RegistroSessao> m_registro;
};

} // namespace tarsel
