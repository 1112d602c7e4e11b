#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QToolButton;

namespace tarsel {

class BarraBotoes;

// Bar layout switches to the compact arrangement at this width or narrower.
constexpr int LarguraBarraCompacta = 20650; // twips

// The main window's header: the port frame (port list, BOX model, connect button, status lamp and text),
// the model frame (model family list, model number read from the phone, refresh icon) and the button bar,
// beside them or, compact, below them. It keeps the BOX model and family lists to their own keys.
class CabecalhoInicial : public QWidget {
    Q_OBJECT
public:
    explicit CabecalhoInicial(QWidget* parent);

    BarraBotoes* barra() const { return m_barra; }
    QComboBox* cbPortas() const { return m_cbPortas; }
    QComboBox* ComboBox() const { return m_comboBox; }
    QComboBox* ComboAparelhos() const { return m_comboAparelhos; }
    QLabel* lbModelo() const { return m_lbModelo; }
    QLabel* St1() const { return m_st1; }
    QLabel* ImgStatus() const { return m_imgStatus; }
    QToolButton* imgAtualizar() const { return m_imgAtualizar; }
    QWidget* FramePorta() const { return m_framePorta; }
    QWidget* FrameMD() const { return m_frameMD; }
    // The port frame's context menu entry: reconnect when the lost adapter comes back.
    QAction* acaoReligar() const { return m_acaoReligar; }

    // The captions and tooltips of the frames and the bar in the current language (the connect button's
    // caption and the status text follow the link: the main window sets them).
    void aplicaTextos();
    // Status lamp: "Branco", "Verde" or "Amarelo"; any other word changes nothing.
    void MostraStatus(const QString& cor);
    QString corStatus() const { return m_corStatus; }
    // Compact at the stated width or narrower, and also whenever one row would squeeze the buttons.
    void ajustaALargura(int largura);
    bool compacta() const { return m_compacta; }

signals:
    // The pointer moved over the port frame or the model frame.
    void pairouPorta();
    void pairouModelo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaPorta();
    void montaModelo();
    void dispoeBarra();

    QGridLayout* m_grade = nullptr;
    QWidget* m_framePorta = nullptr;
    QWidget* m_frameMD = nullptr;
    BarraBotoes* m_barra = nullptr;
    QLabel* m_lbFramePorta = nullptr;
    QComboBox* m_cbPortas = nullptr;
    QLabel* m_lbBox = nullptr;
    QComboBox* m_comboBox = nullptr;
    QComboBox* m_comboAparelhos = nullptr;
    QLabel* m_lbModelo = nullptr;
    QToolButton* m_imgAtualizar = nullptr;
    QLabel* m_st1 = nullptr;
    QLabel* m_imgStatus = nullptr;
    QAction* m_acaoReligar = nullptr;
    QString m_corStatus;
    bool m_compacta = false;
};

} // namespace tarsel
