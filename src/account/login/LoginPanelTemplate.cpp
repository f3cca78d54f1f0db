#include "account/login/LoginPanelTemplate.h"

#include <functional>
#include <string>

#include "account/login/InputFieldError.h"
#include "account/login/LoginPanel.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FocusOrder.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Metrics.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"
#include "ui/TextField.h"

namespace Tavo::Ludara {
namespace {

using Panel = LoginPanel::PanelType;
using Handler = void (LoginPanel::*)();

constexpr Engine::Vec2 kCardSize{1040, 780};
constexpr Engine::Vec2 kTabSize{520, 96};
constexpr Engine::Vec2 kFieldSize{680, 76};
constexpr Engine::Vec2 kWideButton{520, 88};
constexpr Engine::Vec2 kSocialButton{620, 80};
constexpr float kErrorGap = 52;
constexpr Engine::Color kErrorRed = Engine::Color::FromBytes(255, 112, 102);
constexpr Engine::Color kSocialBlue = Engine::Color::FromBytes(59, 89, 152);

const char* const kPanelNames[LoginPanel::kPanelCount] = {
    "panelLogin",        "panelSignup",       "panelForgetPassword", "panelInvalidUser",
    "panelInvalidEmail", "panelUsedNickname", "panelMessage",        "panelInsertNickname"};

Engine::View& Button(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                     Engine::Color fill, const std::string& caption, Engine::Color ink, LoginPanel& panel, Handler handler) {
    Engine::View& button = Ui::RoundedButton(parent, name, position, size, fill, Ui::Metrics::kButtonCorner, panel,
                                             [&panel, handler] { (panel.*handler)(); });
    Ui::Label(button, "Text", {0, 2}, size, caption, {.fontSize = 30, .bold = true, .wrap = false, .color = ink});
    return button;
}

Engine::View& Primary(Engine::View& parent, const std::string& name, float y, const std::string& caption, LoginPanel& panel,
                      Handler handler) {
    return Button(parent, name, {0, y}, kWideButton, Palette::kOrange, caption, Palette::kWhite, panel, handler);
}

void Social(Engine::View& parent, const std::string& name, float y, const std::string& caption, LoginPanel& panel,
            Handler handler) {
    Ui::Label(parent, "textOr", {0, y + 74}, {200, 40}, "OU", {.fontSize = 26, .bold = true, .color = Palette::kMuted});
    Button(parent, name, {0, y}, kSocialButton, kSocialBlue, caption, Palette::kWhite, panel, handler);
}

// A text link: no surface, an underlined-looking orange caption.
void Link(Engine::View& parent, const std::string& name, Engine::Vec2 position, const std::string& caption,
          LoginPanel& panel, Handler handler) {
    constexpr Engine::Vec2 size{300, 56};
    Engine::View& link = Ui::RoundedButton(parent, name, position, size, Engine::Color::Clear(), 0, panel,
                                           [&panel, handler] { (panel.*handler)(); });
    Ui::Label(link, "Text", {}, size, caption,
              {.fontSize = 24, .bold = true, .alignH = Engine::TextAlignH::Right, .wrap = false, .color = Palette::kOrange});
}

struct FieldSlot {
    Engine::Weak<Engine::InputField>* field;
    Engine::Weak<Engine::View>* errorBox;
};

// A text field with its "InputFieldError" animation and, under it, its error box (hidden).
Engine::InputField& Field(Engine::View& parent, const std::string& suffix, float y, const std::string& placeholder,
                          const std::string& error, FieldSlot slot, bool password = false) {
    Engine::View& view = Ui::MakeInputField(parent, "input" + suffix, {0, y}, placeholder);
    view.sizeDelta = kFieldSize;
    view.AddComponent<InputFieldError>();
    auto& field = *view.GetComponent<Engine::InputField>();
    if (password) field.contentType = Engine::InputField::ContentType::Password;
    Engine::Text& box = Ui::Label(parent, "errorBox" + suffix, {0, y - kErrorGap}, {kFieldSize.x, 34}, error,
                                  {.fontSize = 24, .bold = true, .alignH = Engine::TextAlignH::Left, .wrap = false,
                                   .color = kErrorRed});
    box.view().SetActive(false);
    *slot.field = &field;
    *slot.errorBox = &box.view();
    return field;
}

void Heading(Engine::View& panel, float y, const std::string& text) {
    Ui::Label(panel, "textTitle", {0, y}, {kCardSize.x - 80, 70}, text, {.fontSize = 44, .bold = true, .wrap = false});
}

Engine::Text& Paragraph(Engine::View& panel, const std::string& name, float y, float height, const std::string& text) {
    return Ui::Label(panel, name, {0, y}, {kCardSize.x - 120, height}, text, {.fontSize = 28, .color = Palette::kMuted});
}

Engine::View& MakeTabs(Engine::View& card, LoginPanel& panel) {
    Engine::View& tabs = Engine::Place(card, "tabs", {0, kCardSize.y / 2 + kTabSize.y / 2 - 12}, {kTabSize.x * 2, kTabSize.y});
    struct Tab {
        const char* name;
        float x;
        const char* caption;
        const char* textName;
        Handler handler;
        Engine::Weak<Engine::Button>* button;
        Engine::Weak<Engine::Text>* text;
        bool on;
    };
    const Tab list[] = {{"buttonTabLogin", -kTabSize.x / 2, LoginPanelTemplate::kTabLoginCaption, "textTabLogin",
                         &LoginPanel::OnClickTabLogin,
                         &panel.buttonTabLogin, &panel.textTabLogin, true},
                        {"buttonTabSignup", kTabSize.x / 2, LoginPanelTemplate::kTabSignupCaption,
                         "textTabSignup", &LoginPanel::OnClickTabSignup, &panel.buttonTabSignup, &panel.textTabSignup, false}};
    for (const Tab& tab : list) {
        Engine::View& view = Ui::RoundedButton(tabs, tab.name, {tab.x, 0}, kTabSize, Palette::kPanel, Ui::Metrics::kPanelCorner,
                                               panel, [&panel, handler = tab.handler] { (panel.*handler)(); });
        auto* button = view.GetComponent<Engine::Button>();
        // A tab that is on looks like part of the card, not like a disabled button.
        button->colors.disabledColor = Engine::Color::White();
        button->colors.normalColor = {0.62f, 0.72f, 0.8f, 1};
        button->interactable = !tab.on;
        Engine::Text& caption = Ui::Label(view, tab.textName, {0, 6}, kTabSize, tab.caption,
                                          {.fontSize = 34, .bold = true, .wrap = false,
                                           .color = tab.on ? Palette::kWhite : Palette::kOrange});
        *tab.button = button;
        *tab.text = &caption;
    }
    return tabs;
}

void MakeKeepConnected(Engine::View& parent, LoginPanel& panel, float y) {
    Engine::View& root = Engine::Place(parent, "keepConnectedToggle", {-190, y}, {300, 56});
    root.color = Engine::Color::Clear();
    root.AddComponent<Engine::Image>();
    Engine::View& box = Engine::Place(root, "Box", {-128, 0}, {44, 44});
    Engine::Shape& boxShape = Ui::AddRounded(box, Palette::kWell, 10);
    Engine::View& mark = Engine::Place(box, "Checkmark", {}, {26, 26});
    Ui::AddRoundedBackdrop(mark, Palette::kOrange, 6);
    Ui::Label(root, "Label", {30, 0}, {220, 56}, "MANTER CONECTADO",
              {.fontSize = 22, .bold = true, .alignH = Engine::TextAlignH::Left, .wrap = false});
    auto& toggle = root.AddComponent<Engine::Toggle>();
    toggle.targetGraphic = &boxShape;
    toggle.graphic = &mark;
    panel.keepConnectedToggle = &toggle;
}

void Order(Engine::View& panel, std::initializer_list<Engine::InputField*> fields) {
    auto& order = panel.AddComponent<Engine::FocusOrder>();
    for (Engine::InputField* field : fields) order.fields.emplace_back(field);
}

void MakeLogin(Engine::View& panel, LoginPanel& p) {
    Engine::InputField& nickname = Field(panel, "LoginNickname", 280, "APELIDO", "DIGITE SEU APELIDO",
                                         {&p.inputLoginNickname, &p.errorBoxLoginNickname});
    Engine::InputField& password = Field(panel, "LoginPassword", 160, "SENHA", "A SENHA PRECISA TER MAIS DE 5 CARACTERES",
                                         {&p.inputLoginPassword, &p.errorBoxLoginPassword}, true);
    Order(panel, {&nickname, &password});
    MakeKeepConnected(panel, p, 60);
    Link(panel, "OnClickForgetPassword", {190, 60}, "ESQUECI MINHA SENHA", p, &LoginPanel::OnClickForgetPassword);
    Primary(panel, "OnClickEnter", -60, "ENTRAR", p, &LoginPanel::OnClickEnter);
    Social(panel, "OnClickFacebook", -260, "ENTRAR COM FACEBOOK", p, &LoginPanel::OnClickFacebook);
}

void MakeSignup(Engine::View& panel, LoginPanel& p) {
    Engine::InputField& nickname = Field(panel, "SignupNickname", 300, "APELIDO", "DIGITE UM APELIDO",
                                         {&p.inputSignupNickname, &p.errorBoxSignupNickname});
    Engine::InputField& email = Field(panel, "SignupEmail", 190, "E-MAIL", "DIGITE UM E-MAIL VÁLIDO",
                                      {&p.inputSignupEmail, &p.errorBoxSignupEmail});
    Engine::InputField& password = Field(panel, "SignupPassword", 80, "SENHA", "A SENHA PRECISA TER MAIS DE 5 CARACTERES",
                                         {&p.inputSignupPassword, &p.errorBoxSignupPassword}, true);
    Engine::InputField& again = Field(panel, "SignupPassword2", -30, "REPITA A SENHA", "AS SENHAS PRECISAM SER IGUAIS",
                                      {&p.inputSignupPassword2, &p.errorBoxSignupPassword2}, true);
    Order(panel, {&nickname, &email, &password, &again});
    Primary(panel, "OnClickSign", -140, "CADASTRAR", p, &LoginPanel::OnClickSign);
    Social(panel, "OnClickFacebook2", -300, "CADASTRAR COM FACEBOOK", p, &LoginPanel::OnClickFacebook2);
}

void MakeForgetPassword(Engine::View& panel, LoginPanel& p) {
    Heading(panel, 280, "ESQUECEU SUA SENHA?");
    Paragraph(panel, "textExplain", 170, 110, "DIGITE O E-MAIL DO SEU CADASTRO. ENVIAREMOS AS INSTRUÇÕES PARA CRIAR UMA NOVA SENHA.");
    Field(panel, "ForgetPasswordEmail", 40, "E-MAIL", "DIGITE UM E-MAIL VÁLIDO",
          {&p.inputForgetPasswordEmail, &p.errorBoxForgetPasswordEmail});
    Primary(panel, "OnClickConfirm", -110, "ENVIAR", p, &LoginPanel::OnClickConfirm);
    Button(panel, "OnClickBackForgetPassword", {0, -230}, kWideButton, Palette::kWhite, "VOLTAR", Palette::kNavy, p,
           &LoginPanel::OnClickBackForgetPassword);
}

// An error panel: a title, a line of explanation and the way back.
void MakeNotice(Engine::View& panel, LoginPanel& p, const std::string& title, const std::string& line,
                const std::string& backName, Handler back) {
    Heading(panel, 200, title);
    Paragraph(panel, "textExplain", 60, 160, line);
    Primary(panel, backName, -180, "VOLTAR", p, back);
}

void MakeUsedNickname(Engine::View& panel, LoginPanel& p) {
    MakeNotice(panel, p, "APELIDO EM USO", "", "OnClickBackUsedNickname", &LoginPanel::OnClickBackUsedNickname);
    p.textUsedNickname = panel.Find("textExplain")->GetComponent<Engine::Text>();
}

void MakeMessage(Engine::View& panel, LoginPanel& p) {
    Engine::Text& message = Paragraph(panel, "textMessage", 70, 480, "");
    message.view().color = Palette::kWhite;
    message.fontSize = 30;
    p.textMessage = &message;
    Primary(panel, "OnClickBackChangedPassword", -270, "OK", p, &LoginPanel::OnClickBackChangedPassword);
}

void MakeInsertNickname(Engine::View& panel, LoginPanel& p) {
    Heading(panel, 260, "ESCOLHA SEU APELIDO");
    Paragraph(panel, "textExplain", 150, 110, "É O SEU PRIMEIRO ACESSO COM O FACEBOOK. COMO VOCÊ QUER SER CHAMADO NO JOGO?");
    Field(panel, "InsertNickname", 30, "APELIDO", "DIGITE UM APELIDO", {&p.inputInsertNickname, &p.errorBoxInsertNickname});
    Primary(panel, "OnClickConfirmNickname", -110, "CONFIRMAR", p, &LoginPanel::OnClickConfirmNickname);
    Button(panel, "OnClickBackFacebook", {0, -230}, kWideButton, Palette::kWhite, "VOLTAR", Palette::kNavy, p,
           &LoginPanel::OnClickBackFacebook);
}

// A tap target without a look in the card's bottom left corner.
void MakeDevAid(Engine::View& card, LoginPanel& panel) {
    Engine::View& aid = Engine::Anchored(card, "OnClickDevTestAccount", {0, 0}, {60, 60}, {120, 120});
    aid.color = Engine::Color::Clear();
    aid.AddComponent<Engine::Image>();
    aid.AddComponent<Engine::Button>().onClick.Subscribe(panel.Watch(), [&panel] { panel.OnClickDevTestAccount(); });
}

} // namespace

void LoginPanelTemplate::Register(Engine::TemplateRegistry& registry) { registry.Register(kName, Build); }

Engine::View* LoginPanelTemplate::Embed(Engine::View& parent, std::function<void()> finished) {
    Engine::View* view = parent.runtime().templates().Create(kName, &parent);
    if (view != nullptr) view->GetComponent<LoginPanel>()->LoginFinishedCallback = std::move(finished);
    return view;
}

void LoginPanelTemplate::Build(Engine::View& root) {
    Engine::Stretch(root);
    auto& panel = root.AddComponent<LoginPanel>();
    Engine::View& card = Engine::Place(root, "card", {0, -40}, kCardSize);
    Ui::AddRounded(card, Palette::kPanel, Ui::Metrics::kPanelCorner);
    panel.tabs = &MakeTabs(card, panel);
    using Builder = std::function<void(Engine::View&, LoginPanel&)>;
    const Builder builders[LoginPanel::kPanelCount] = {
        MakeLogin,
        MakeSignup,
        MakeForgetPassword,
        [](Engine::View& v, LoginPanel& p) {
            MakeNotice(v, p, "APELIDO OU SENHA INVÁLIDOS", "CONFIRA O APELIDO E A SENHA E TENTE DE NOVO.", "OnClickBackInvalidUser",
                       &LoginPanel::OnClickBackInvalidUser);
        },
        [](Engine::View& v, LoginPanel& p) {
            MakeNotice(v, p, "E-MAIL NÃO ENCONTRADO", "NÃO HÁ CADASTRO COM ESTE E-MAIL. CONFIRA O ENDEREÇO E TENTE DE NOVO.",
                       "OnClickBackInvalidEmail", &LoginPanel::OnClickBackInvalidEmail);
        },
        MakeUsedNickname,
        MakeMessage,
        MakeInsertNickname,
    };
    for (std::size_t i = 0; i < LoginPanel::kPanelCount; ++i) {
        Engine::View& view = Engine::Fill(card, kPanelNames[i]);
        builders[i](view, panel);
        panel.panels[i] = &view;
        view.SetActive(i == 0);
    }
    MakeDevAid(card, panel);
}

} // namespace Tavo::Ludara
