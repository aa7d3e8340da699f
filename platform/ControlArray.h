#pragma once
// A control array: elements of one kind that share one handler, told the element's Index. The
// elements join the form in the order they are listed, which is their place in the definition.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Control;
class Form;

template <typename Element> class ControlArray {
public:
    using Props = typename Element::Props;

    ControlArray(Form& form, std::string name, std::vector<std::pair<int16_t, Props>> elements,
                 Control* container = nullptr) {
        for (auto& [index, props] : elements) {
            auto element = std::make_unique<Element>(form, name + "(" + std::to_string(index) + ")",
                                                     std::move(props), container);
            if constexpr (requires { element->Click; })
                element->Click = [this, index] {
                    if (Click)
                        Click(index);
                };
            elements_.emplace(index, std::move(element));
        }
    }

    // The element with this Index; the array's indexes are fixed by its definition.
    Element& operator()(int16_t index) const { return *elements_.at(index); }

    std::function<void(int16_t Index)> Click;

private:
    std::map<int16_t, std::unique_ptr<Element>> elements_;
};

} // namespace platform
