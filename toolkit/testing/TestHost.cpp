#include "TestHost.h"

#include <filesystem>

namespace tk::testing {

void TestHost::pause(double seconds, bool handEventsOn) {
    if (seconds > 0) {
        now_ += seconds;
        pausedSeconds += seconds;
    }
    if (handEventsOn) {
        ++pausesWithEvents;
        while (!queued_.empty()) {
            auto action = std::move(queued_.front());
            queued_.pop_front();
            action();
        }
    } else {
        ++pausesWithoutEvents;
    }
}

bool TestHost::startProcess(const std::string& program, const std::vector<std::string>& args,
                            const std::string& workingDir) {
    if (failStarts) return false;
    started.push_back({program, args, workingDir});
    return true;
}

namespace {
void requireUsable(const Control& c) {
    if (!c.showing()) throw std::logic_error("the user cannot reach " + c.form().name() + "." + c.name() + ": not showing");
    if (!c.enabled()) throw std::logic_error("the user cannot reach " + c.form().name() + "." + c.name() + ": disabled");
    for (Frame* f = c.container(); f; f = f->container())
        if (!f->enabled()) throw std::logic_error("the user cannot reach " + c.name() + ": its frame is disabled");
}
}  // namespace

void click(Control& c) {
    requireUsable(c);
    c.userClick();
}

void type(TextBox& t, const std::string& text) {
    requireUsable(t);
    t.userType(text);
}

void choose(ComboBox& c, const std::string& entry) {
    requireUsable(c);
    const auto& items = c.items();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == entry) {
            c.userChoose(int(i));
            return;
        }
    throw std::logic_error(c.name() + " has no entry \"" + entry + "\"");
}

void choose(ComboBox& c, int index) {
    requireUsable(c);
    if (index < 0 || index >= int(c.items().size())) throw std::logic_error(c.name() + ": no such entry");
    c.userChoose(index);
}

void scroll(HScrollBar& s, int value) {
    requireUsable(s);
    s.userScroll(value);
}

void closeBox(Form& f) {
    if (!f.visible()) throw std::logic_error(f.name() + " is not shown: no close box to press");
    f.userClose();
}

std::vector<std::string> shownForms(const App& app) {
    std::vector<std::string> out;
    for (Form* f : app.forms())
        if (f->visible()) out.push_back(f->name());
    return out;
}

int countOps(const Form& f, DrawOp::Type type) {
    int n = 0;
    for (const DrawOp& op : f.drawing()) n += op.type == type;
    return n;
}

int countOps(const Form& f, DrawOp::Type type, Color c) {
    int n = 0;
    for (const DrawOp& op : f.drawing()) n += op.type == type && op.color == c;
    return n;
}

std::vector<std::string> printedTexts(const Form& f) {
    std::vector<std::string> out;
    for (const DrawOp& op : f.drawing())
        if (op.type == DrawOp::Text) out.push_back(f.texts()[op.text].text);
    return out;
}

std::vector<std::string> missingPictures(const App& app, const std::string& assetFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> missing;
    auto exists = [&](const std::string& name) {
        for (const char* ext : {".svg", ".html", ".png"})
            if (fs::exists(fs::path(assetFolder) / (name + ext))) return true;
        return false;
    };
    for (Form* f : app.forms()) {
        if (!f->picture().empty() && !exists(f->picture())) missing.push_back(f->name() + " background " + f->picture());
        if (!f->icon().empty() && !exists(f->icon())) missing.push_back(f->name() + " icon " + f->icon());
        for (Control* c : f->controls()) {
            if (auto* img = dynamic_cast<Image*>(c); img && !img->picture().empty() && !exists(img->picture()))
                missing.push_back(f->name() + "." + c->name() + " " + img->picture());
        }
    }
    return missing;
}

}  // namespace tk::testing
