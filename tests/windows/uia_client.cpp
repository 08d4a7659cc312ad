// SPDX-FileCopyrightText: 2026 Contafila developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a UI Automation client (Narrator, NVDA) gets of a top-level window, through the UIA
// client API as they use it.
// usage: uia_client tree TITLE            every element under the window, a line each: its
//                                         control type and its name, tab-separated, in UTF-8
//        uia_client notifications TITLE   whether notification events can be listened for:
//                                         "listening" (then each event's text, a line each, until
//                                         standard input closes) or "not supported 0xHRESULT"
// Status 0 when done, 1 when there is no such window, 2 on a wrong command line, 3 when UI
// Automation itself fails.

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>
#include <uiautomationclient.h>

#include <cstdio>
#include <string>

namespace {

const char *controlTypeName(CONTROLTYPEID type)
{
    switch (type) {
    case UIA_ButtonControlTypeId:
        return "Button";
    case UIA_CheckBoxControlTypeId:
        return "CheckBox";
    case UIA_ComboBoxControlTypeId:
        return "ComboBox";
    case UIA_EditControlTypeId:
        return "Edit";
    case UIA_GroupControlTypeId:
        return "Group";
    case UIA_ImageControlTypeId:
        return "Image";
    case UIA_ListControlTypeId:
        return "List";
    case UIA_ListItemControlTypeId:
        return "ListItem";
    case UIA_PaneControlTypeId:
        return "Pane";
    case UIA_RadioButtonControlTypeId:
        return "RadioButton";
    case UIA_TextControlTypeId:
        return "Text";
    case UIA_WindowControlTypeId:
        return "Window";
    case UIA_CustomControlTypeId:
        return "Custom";
    default:
        return "Other";
    }
}

std::string utf8(BSTR text)
{
    if (!text)
        return {};
    const int length = int(SysStringLen(text));
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

int printTree(IUIAutomation *automation, IUIAutomationElement *window)
{
    IUIAutomationCondition *all = nullptr;
    IUIAutomationElementArray *found = nullptr;
    if (FAILED(automation->CreateTrueCondition(&all))
        || FAILED(window->FindAll(TreeScope_Descendants, all, &found)))
        return 3;
    int count = 0;
    found->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        if (FAILED(found->GetElement(i, &element)))
            continue;
        CONTROLTYPEID type = 0;
        BSTR name = nullptr;
        element->get_CurrentControlType(&type);
        element->get_CurrentName(&name);
        std::printf("%s\t%s\n", controlTypeName(type), utf8(name).c_str());
        SysFreeString(name);
        element->Release();
    }
    found->Release();
    all->Release();
    return 0;
}

// Prints each notification's text as it comes.
class NotificationPrinter : public IUIAutomationNotificationEventHandler
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (id == IID_IUnknown || id == IID_IUIAutomationNotificationEventHandler) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement *, NotificationKind,
                                                      NotificationProcessing, BSTR text,
                                                      BSTR) override
    {
        std::printf("%s\n", utf8(text).c_str());
        std::fflush(stdout);
        return S_OK;
    }
};

int listenForNotifications(IUIAutomation *automation, IUIAutomationElement *window)
{
    IUIAutomation5 *automation5 = nullptr;
    HRESULT result
        = automation->QueryInterface(IID_IUIAutomation5, reinterpret_cast<void **>(&automation5));
    NotificationPrinter printer;
    if (SUCCEEDED(result))
        result = automation5->AddNotificationEventHandler(window, TreeScope_Subtree, nullptr,
                                                          &printer);
    if (FAILED(result)) {
        std::printf("not supported 0x%08lX\n", static_cast<unsigned long>(result));
        return 0;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    // The events come on UI Automation's own threads; this one waits for the test to be done.
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) { }
    automation5->RemoveNotificationEventHandler(window, &printer);
    automation5->Release();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const std::string command = argv[1];
    if (command != "tree" && command != "notifications")
        return 2;
    const HWND handle = FindWindowA(nullptr, argv[2]);
    if (!handle)
        return 1;
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return 3;
    IUIAutomation *automation = nullptr;
    IUIAutomationElement *window = nullptr;
    int status = 3;
    if (SUCCEEDED(CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IUIAutomation, reinterpret_cast<void **>(&automation)))
        && SUCCEEDED(automation->ElementFromHandle(handle, &window)) && window) {
        status = command == "tree" ? printTree(automation, window)
                                   : listenForNotifications(automation, window);
        window->Release();
    }
    if (automation)
        automation->Release();
    CoUninitialize();
    return status;
}
