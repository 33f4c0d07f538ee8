#![allow(unused_parens)]

// input:
enum Message {
    Quit,
    Move { x: i32, y: i32 },
    Write(String),
    ChangeColor(i32, i32, i32),
}

// expands to:
#[allow(single_use_lifetimes)]
impl Message {
    #[must_use]
    #[inline]
    #[doc = "Returns the field of [Message::Write] if the enum is that variant, otherwise `None`."]
    pub fn try_as_write(self) -> ::core::option::Option<(String)> {
        match self {
            Message::Write(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns references to the field of [Message::Write] if the enum is that variant, otherwise `None`."]
    pub const fn try_as_write_ref(&self) -> ::core::option::Option<(&String)> {
        match self {
            Message::Write(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns mutable references to the field of [Message::Write] if the enum is that variant, otherwise `None`."]
    pub fn try_as_write_mut(&mut self) -> ::core::option::Option<(&mut String)> {
        match self {
            Message::Write(__vexil_0) => ::core::option::Option::Some((__vexil_0)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns the fields of [Message::ChangeColor] if the enum is that variant, otherwise `None`."]
    pub fn try_as_change_color(self) -> ::core::option::Option<(i32, i32, i32)> {
        match self {
            Message::ChangeColor(__vexil_0, __vexil_1, __vexil_2) => ::core::option::Option::Some((__vexil_0, __vexil_1, __vexil_2)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns references to the fields of [Message::ChangeColor] if the enum is that variant, otherwise `None`."]
    pub const fn try_as_change_color_ref(&self) -> ::core::option::Option<(&i32, &i32, &i32)> {
        match self {
            Message::ChangeColor(__vexil_0, __vexil_1, __vexil_2) => ::core::option::Option::Some((__vexil_0, __vexil_1, __vexil_2)),
            _ => ::core::option::Option::None
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns mutable references to the fields of [Message::ChangeColor] if the enum is that variant, otherwise `None`."]
    pub fn try_as_change_color_mut(&mut self) -> ::core::option::Option<(&mut i32, &mut i32, &mut i32)> {
        match self {
            Message::ChangeColor(__vexil_0, __vexil_1, __vexil_2) => ::core::option::Option::Some((__vexil_0, __vexil_1, __vexil_2)),
            _ => ::core::option::Option::None
        }
    }
}
