// A disabled variant gets no arm and takes no position; its fields
// are never built.

struct NoDefault;

// input:
enum Light {
    Red,
    #[vexil(disabled)]
    Green(NoDefault),
    Blue,
}

// expands to:
#[doc = "An iterator over the variants of [Light]"]
#[allow(missing_copy_implementations,)]
struct LightIter {
    idx: ::core::primitive::usize,
    back_idx: ::core::primitive::usize,
    marker: ::core::marker::PhantomData<()>,
}
#[automatically_derived]
impl ::core::fmt::Debug for LightIter {
    fn fmt(&self, __vexil_f: &mut ::core::fmt::Formatter<'_>) -> ::core::fmt::Result {
        let mut __vexil_s = ::core::fmt::Formatter::debug_struct(__vexil_f, "LightIter");
        ::core::fmt::DebugStruct::field(
            &mut __vexil_s,
            "len",
            &::core::iter::ExactSizeIterator::len(self)
        );
        ::core::fmt::DebugStruct::finish(&mut __vexil_s)
    }
}
impl LightIter {
    fn get(&self, __vexil_idx: ::core::primitive::usize) -> ::core::option::Option<Light> {
        match __vexil_idx {
            0usize => ::core::option::Option::Some(Light::Red),
            1usize => ::core::option::Option::Some(Light::Blue),
            _ => ::core::option::Option::None
        }
    }
}
#[automatically_derived]
impl ::vexil::IntoEnumIterator for Light {
    type Iterator = LightIter;
    fn iter() -> LightIter {
        LightIter {
            idx: 0,
            back_idx: 0,
            marker: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl ::core::iter::Iterator for LightIter {
    type Item = Light;
    fn next(&mut self) -> ::core::option::Option<Light> {
        ::core::iter::Iterator::nth(self, 0)
    }
    fn size_hint(
        &self
    ) -> (
        ::core::primitive::usize,
        ::core::option::Option<::core::primitive::usize>,
    ) {
        let __vexil_t = if self.idx + self.back_idx >= 2usize {
            0
        } else {
            2usize - self.idx - self.back_idx
        };
        (__vexil_t, ::core::option::Option::Some(__vexil_t))
    }
    fn nth(&mut self, __vexil_n: ::core::primitive::usize) -> ::core::option::Option<Light> {
        let __vexil_idx = ::core::primitive::usize::saturating_add(
            ::core::primitive::usize::saturating_add(self.idx, __vexil_n),
            1
        );
        if ::core::primitive::usize::saturating_add(__vexil_idx, self.back_idx) > 2usize {
            self.idx = 2usize;
            ::core::option::Option::None
        } else {
            self.idx = __vexil_idx;
            <Self>::get(self, __vexil_idx - 1)
        }
    }
}
#[automatically_derived]
impl ::core::iter::ExactSizeIterator for LightIter {
    fn len(&self) -> ::core::primitive::usize {
        ::core::iter::Iterator::size_hint(self).0
    }
}
#[automatically_derived]
impl ::core::iter::DoubleEndedIterator for LightIter {
    fn next_back(&mut self) -> ::core::option::Option<Light> {
        let __vexil_back_idx = self.back_idx + 1;
        if self.idx + __vexil_back_idx > 2usize {
            self.back_idx = 2usize;
            ::core::option::Option::None
        } else {
            self.back_idx = __vexil_back_idx;
            <Self>::get(self, 2usize - self.back_idx)
        }
    }
}
#[automatically_derived]
impl ::core::iter::FusedIterator for LightIter {}
#[automatically_derived]
impl ::core::clone::Clone for LightIter {
    fn clone(&self) -> LightIter {
        LightIter {
            idx: self.idx,
            back_idx: self.back_idx,
            marker: ::core::marker::PhantomData,
        }
    }
}
