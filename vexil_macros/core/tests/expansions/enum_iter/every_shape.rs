// Fields are defaulted through their own types, so that a missing
// `Default` is reported at the type.

// input:
enum Color {
    Red,
    Green { range: usize },
    Blue(usize),
    Yellow,
}

// expands to:
#[doc = "An iterator over the variants of [Color]"]
#[allow(missing_copy_implementations,)]
struct ColorIter {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<()>,
}
#[automatically_derived]
impl ::core::fmt::Debug for ColorIter {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "ColorIter");
        ::core::fmt::DebugStruct::field(
            &mut __vexil_s,
            "len",
            &::core::iter::ExactSizeIterator::len(self)
        );
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl ColorIter {
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<Color> {
        match __vexil_idx {
            0usize => ::core::option::Option::Some(Color::Red),
            1usize => ::core::option::Option::Some(Color::Green {
                range: <usize as ::core::default::Default>::default()
            }),
            2usize => ::core::option::Option::Some(Color::Blue(
                <usize as ::core::default::Default>::default()
            )),
            3usize => ::core::option::Option::Some(Color::Yellow),
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl ::vexil::IntoEnumIterator for Color {
    type Iterator = ColorIter;
    fn iter() -> ColorIter {
        ColorIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl ::core::iter::Iterator for ColorIter {
    type Item = Color;
    fn next(&mut self) -> ::core::option::Option<Color> {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 4usize {
            0
        } else {
            4usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<Color> {
        let __vexil_idx = ::core::primitive::usize::saturating_add(
            ::core::primitive::usize::saturating_add(self.idx, __vexil_n),
            1
        );
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 4usize {
            self.idx = 4usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl ::core::iter::ExactSizeIterator for ColorIter {
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl ::core::iter::DoubleEndedIterator for ColorIter {
    fn next_back(&mut self) -> ::core::option::Option<Color> {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 4usize {
            self.back_idx = 4usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 4usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl ::core::iter::FusedIterator for ColorIter {}
#[automatically_derived]
impl ::core::clone::Clone for ColorIter {
    fn clone(&self) -> ColorIter {
        ColorIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
