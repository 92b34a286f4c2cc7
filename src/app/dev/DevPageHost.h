#pragma once
// A screen that shows pages of other classes in a content area of its own (the activity hub with its
// key-to-page table), registered so that the development driver shows a page class that its table names
// there. The hub registers itself in its own source file:
//
//   static const DevPageHost devPageHost{"ActiveDialog", &pageClassNames, &showPage};
//
// `pages` gives the class names of its table; `show` opens the host with the page made by the driver in
// its content area, in place of the page shown before, and is false when it cannot. An object that goes
// takes its registration with it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseUi;

class DevPageHost {
  public:
    using Pages = std::function<std::vector<std::string>()>;
    using Show = std::function<bool(const std::string& pageClass, const std::shared_ptr<BaseUi>& page)>;

    DevPageHost(std::string name, Pages pages, Show show);
    ~DevPageHost();
    DevPageHost(const DevPageHost&) = delete;
    DevPageHost& operator=(const DevPageHost&) = delete;

    const std::string& name() const { return name_; }
    bool names(const std::string& pageClass) const;
    bool show(const std::string& pageClass, const std::shared_ptr<BaseUi>& page) const;

    // The first registered host whose table names `pageClass`, or nullptr.
    static const DevPageHost* hostOf(const std::string& pageClass);

  private:
    std::string name_;
    Pages pages_;
    Show show_;
};
